list(APPEND VELLMOOR_SOURCES
  services/haptics/HapticManager.h services/haptics/HapticManager.cpp
)
