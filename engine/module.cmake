list(APPEND VELLMOOR_SOURCES
  engine/Board.h engine/Board.cpp
  engine/QmlEnums.h
)
