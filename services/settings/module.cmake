list(APPEND VELLMOOR_SOURCES
  services/settings/GameSettings.h services/settings/GameSettings.cpp
)
