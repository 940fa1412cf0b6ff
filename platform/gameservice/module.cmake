list(APPEND VELLMOOR_SOURCES
  platform/gameservice/GameService.h platform/gameservice/GameService.cpp
)
