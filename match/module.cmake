list(APPEND VELLMOOR_SOURCES
  match/ConvertedCell.h
  match/ConversionFeedback.h match/ConversionFeedback.cpp
  match/MessageIO.h match/MessageIO.cpp
  match/GameCenterManager.h match/GameCenterManager.cpp
)
list(APPEND VELLMOOR_LIBS vellmoor_protocol)
list(APPEND VELLMOOR_SOURCES
  match/GameCenterViewCoordinator.h match/GameCenterViewCoordinator.cpp
  match/MatchmakerStatus.h match/MatchmakerStatus.cpp
)
list(APPEND VELLMOOR_QML match/GameCenterView.qml match/InvitePrompt.qml)
