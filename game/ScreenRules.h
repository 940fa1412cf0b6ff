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

// Where the game screen's board stands: the side of its cells and the top of its first row, in the
// screen's points. The board is centred in the room between the turn-time bar and the decoration at
// the foot of the screen (on small phones, the screen's edge), with cells of `cellSide`. Where that
// would reach the bar or a drawn part of the decoration, it moves as little as needed and, when the
// room is too short for it, its cells shrink until it fits.
struct BoardPlacement
{
    double side = 0;
    double top = 0;
};
// A cell draws this far above and below its row.
constexpr double cellOverhang = 3;
// The "Bottom" picture draws nothing above this share of its height within the middle nine tenths
// of its width, where every board stands; only its outer strips rise higher (tools/art).
constexpr double bottomPictureClearShare = 86.0 / 150.0;
// `barBottom`: the lower edge of the turn-time bar; `decorationTop` and `decorationHeight`: where
// the "Bottom" picture is drawn, partly below the screen's edge.
BoardPlacement placeBoard(double width, double height, int rows, int cols, double barBottom,
    double decorationTop, double decorationHeight);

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
