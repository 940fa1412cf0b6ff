# The generated QML type registrations include the headers of this folder by bare file name.
target_include_directories(vellmoorcore PRIVATE ${CMAKE_CURRENT_LIST_DIR})
