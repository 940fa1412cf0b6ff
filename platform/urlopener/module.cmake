list(APPEND VELLMOOR_SOURCES
  platform/urlopener/UrlOpener.h platform/urlopener/UrlOpener.cpp
)
