list(APPEND VELLMOOR_SOURCES
  model/Board.h model/Board.cpp
  model/QmlEnums.h
)
