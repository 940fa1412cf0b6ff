# The story video, read as qrc:/video/story.mp4. Made by tools/art/make_story.py. Big resources
# go in as an object file rather than a generated C++ array, which keeps the build quick.
qt_add_resources(vellmoorcore "video"
  PREFIX "/video"
  BASE ${CMAKE_CURRENT_LIST_DIR}
  BIG_RESOURCES
  FILES ${CMAKE_CURRENT_LIST_DIR}/story.mp4)
