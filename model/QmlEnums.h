#pragma once

#include "engine/Types.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Cell states and game types as QML sees them (`CellState.Player1`, `GameType.Ai`). QML enumerators
// must start with a capital letter, so these mirror the engine's enums with the same raw values.

namespace CellStateQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(CellState)

enum Value {
    Empty = rawValue(CellState::empty),
    Player1 = rawValue(CellState::player1),
    Player2 = rawValue(CellState::player2),
    Draw = rawValue(CellState::draw),
    Initial = rawValue(CellState::initial),
    Obstacle = rawValue(CellState::obstacle),
};
Q_ENUM_NS(Value)
} // namespace CellStateQml

namespace GameTypeQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(GameType)

// The game type's identity, 1 to 4.
enum Value {
    Ai = identity(GameType::ai),
    OneVone = identity(GameType::oneVone),
    Multiplayer = identity(GameType::multiplayer),
    Tutorial = identity(GameType::tutorial),
};
Q_ENUM_NS(Value)
} // namespace GameTypeQml

namespace TutorialStepQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(TutorialStep)

enum Value {
    ClonePiece = static_cast<int>(TutorialStep::clonePiece),
    TeleportPiece = static_cast<int>(TutorialStep::teleportPiece),
    ConvertPiece = static_cast<int>(TutorialStep::convertPiece),
    ComplextConvert = static_cast<int>(TutorialStep::complextConvert),
};
Q_ENUM_NS(Value)
} // namespace TutorialStepQml
