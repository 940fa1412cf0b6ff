# Every picture of the game, read by QML as qrc:/images/<asset name>.svg.
file(GLOB vellmoor_images CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.svg)
if(vellmoor_images)
  qt_add_resources(vellmoorcore "images"
    PREFIX "/images"
    BASE ${CMAKE_CURRENT_LIST_DIR}
    FILES ${vellmoor_images})
endif()
