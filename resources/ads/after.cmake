# The rewarded video the built-in ads client serves (tools/ads/make-rewarded-video.sh), as qrc:/ads/rewarded.mp4.
qt_add_resources(vellmoorcore "ads"
  PREFIX "/ads"
  BASE ${CMAKE_CURRENT_LIST_DIR}
  FILES ${CMAKE_CURRENT_LIST_DIR}/rewarded.mp4
)
