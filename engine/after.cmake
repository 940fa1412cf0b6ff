# The generated QML type registration includes registered headers by file name only.
target_include_directories(vellmoorcore PRIVATE ${CMAKE_CURRENT_LIST_DIR})
