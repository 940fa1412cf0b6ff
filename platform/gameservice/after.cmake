# The generated QML type registrations include registered headers by their bare file name.
target_include_directories(vellmoorcore PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/platform/gameservice)
