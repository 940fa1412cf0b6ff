list(APPEND VELLMOOR_SOURCES
  platform/bundle/ResourceBundle.h platform/bundle/ResourceBundle.cpp
)
