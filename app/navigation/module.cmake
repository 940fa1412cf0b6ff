list(APPEND VELLMOOR_SOURCES
  app/navigation/PathFollower.h app/navigation/PathFollower.cpp
)
list(APPEND VELLMOOR_QML
  app/navigation/RootNavigation.qml
)
