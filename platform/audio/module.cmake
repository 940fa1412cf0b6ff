list(APPEND VELLMOOR_SOURCES
  platform/audio/AudioPlayer.h
  platform/audio/AudioSession.h platform/audio/AudioSession.cpp
  platform/audio/MediaPlayerPool.h platform/audio/MediaPlayerPool.cpp
  platform/audio/QtAudioPlayerFactory.h platform/audio/QtAudioPlayerFactory.cpp
)
