list(APPEND VELLMOOR_SOURCES
  match/ConvertedCell.h
  match/ConversionFeedback.h match/ConversionFeedback.cpp
  match/MessageIO.h match/MessageIO.cpp
  match/RemoteMoveBoard.h
  match/GameCenterManager.h match/GameCenterManager.cpp
)
list(APPEND VELLMOOR_LIBS vellmoor_protocol)
