# The six sounds (made by tools/sounds/make-sounds.sh), as qrc:/sounds/<name>.
qt_add_resources(vellmoorcore "sounds"
  PREFIX "/sounds"
  BASE ${CMAKE_CURRENT_LIST_DIR}
  BIG_RESOURCES
  FILES
    ${CMAKE_CURRENT_LIST_DIR}/move.wav
    ${CMAKE_CURRENT_LIST_DIR}/convert.wav
    ${CMAKE_CURRENT_LIST_DIR}/soundtrack.wav
    ${CMAKE_CURRENT_LIST_DIR}/countdown.mp3
    ${CMAKE_CURRENT_LIST_DIR}/victory.mp3
    ${CMAKE_CURRENT_LIST_DIR}/lose.mp3
)
