list(APPEND VELLMOOR_SOURCES
  platform/haptics/HapticFeedback.h platform/haptics/HapticFeedback.cpp
)
