list(APPEND VELLMOOR_SOURCES
  services/sound/SoundManager.h services/sound/SoundManager.cpp
)
