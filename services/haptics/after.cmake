# The generated QML type registrations include QML-registered headers by bare file name.
target_include_directories(vellmoorcore PRIVATE ${CMAKE_CURRENT_LIST_DIR})
