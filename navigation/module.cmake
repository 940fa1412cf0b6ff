list(APPEND VELLMOOR_SOURCES
  navigation/Destination.h navigation/Destination.cpp
  navigation/OnlineEntry.h navigation/OnlineEntry.cpp
)
