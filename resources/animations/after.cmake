# The Lottie animations, read by the view kit as qrc:/animations/<name>.json, and the still last
# frames of the resting pieces as qrc:/animations/<name>.svg.
file(GLOB vellmoor_animation_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
     ${CMAKE_CURRENT_SOURCE_DIR}/resources/animations/*.json
     ${CMAKE_CURRENT_SOURCE_DIR}/resources/animations/*.svg)
qt_add_resources(vellmoorcore "vellmoor_animations"
  PREFIX "/animations"
  BASE resources/animations
  FILES ${vellmoor_animation_files})
