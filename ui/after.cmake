# The generated QML type registration includes the kit's headers by their bare names.
target_include_directories(vellmoorcore PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/ui)
