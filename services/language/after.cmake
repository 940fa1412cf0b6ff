# The generated QML type registrations include each registered header by its bare file name.
target_include_directories(vellmoorcore PRIVATE ${CMAKE_CURRENT_LIST_DIR})
