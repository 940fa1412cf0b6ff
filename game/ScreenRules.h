#pragma once

#include "engine/Types.h"

#include <QString>

// The game screen's small decisions, kept apart from drawing so they can be checked in tables.
namespace screenrules {

// Side of one square cell: the columns fill nine tenths of the width, the rows three quarters of
// the height, whichever is tighter.
double cellSide(double width, double height, int rows, int cols);

// Phones of at most this height get the tighter top paddings.
constexpr double compactScreenHeight = 667;
bool isCompactScreen(double screenHeight);

// Whose eye is open. Online, `currentPlayer` is the local side and `otherPlayerPlaying` says the
// opponent moves; on one device the flag stays false and the eyes follow the side to move.
bool isPlayerOneTurnShown(CellState currentPlayer, bool otherPlayerPlaying);
bool isPlayerTwoTurnShown(CellState currentPlayer, bool otherPlayerPlaying);

// The names shown under the counts of an online game: the side with the higher priority is red.
struct SideNames
{
    QString red;
    QString blue;
};
QString shortName(const QString &displayName);
SideNames sideNames(
    const QString &localName, const QString &opponentName, qint64 localPriority, qint64 opponentPriority);

// The colour of the turn-time bar: always the colour of the side whose turn it is.
enum class BarFill { none, red, blue };
BarFill timeBarFill(GameType gameType, bool curretlyPlaying, CellState currentPlayer);
double timeBarFillWidth(double trackWidth, int remainingTime, int totalTime);

// The outcome shown by the result card.
CellState winner(int playerOneCount, int playerTwoCount);

// The horizontal swing of a shaking piece.
double shakeOffset(double amount, int shakesPerUnit, double animatableData);

} // namespace screenrules
