#include "game/ScreenRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace screenrules {

double cellSide(double width, double height, int rows, int cols)
{
    if (rows <= 0 || cols <= 0)
        return 0;
    return std::min(0.9 * width / cols, 0.75 * height / rows);
}

bool isCompactScreen(double screenHeight)
{
    return screenHeight <= compactScreenHeight;
}

BoardPlacement placeBoard(double width, double height, int rows, int cols, double barBottom,
    double decorationTop, double decorationHeight)
{
    if (rows <= 0 || cols <= 0)
        return {};
    // The room the board is centred in starts a few points below the bar and ends at the
    // decoration, or on small phones, where the decoration lies low, at the screen's edge.
    constexpr double gap = 4;
    const double roomTop = barBottom + gap;
    const double roomBottom = isCompactScreen(height) ? height - gap : decorationTop;
    // How far the rows may reach: below the bar, above every drawn pixel of the decoration, and on
    // the screen, with a point of air for the edges' antialiasing.
    constexpr double air = 1;
    const double highest = barBottom + air + cellOverhang;
    const double lowest
        = std::min(height, decorationTop + decorationHeight * bottomPictureClearShare) - air - cellOverhang;
    const double side = std::min(cellSide(width, height, rows, cols), std::max(0.0, lowest - highest) / rows);
    const double boardHeight = rows * side;
    const double centred = (roomTop + roomBottom - boardHeight) / 2;
    return { side, std::clamp(centred, highest, std::max(highest, lowest - boardHeight)) };
}

bool isPlayerOneTurnShown(CellState currentPlayer, bool otherPlayerPlaying)
{
    return currentPlayer == (otherPlayerPlaying ? CellState::player2 : CellState::player1);
}

bool isPlayerTwoTurnShown(CellState currentPlayer, bool otherPlayerPlaying)
{
    return currentPlayer == (otherPlayerPlaying ? CellState::player1 : CellState::player2);
}

QString shortName(const QString &displayName)
{
    return displayName.left(8);
}

SideNames sideNames(
    const QString &localName, const QString &opponentName, qint64 localPriority, qint64 opponentPriority)
{
    SideNames names;
    names.red = shortName(localPriority > opponentPriority ? localName : opponentName);
    names.blue = shortName(localPriority < opponentPriority ? localName : opponentName);
    return names;
}

BarFill timeBarFill(GameType gameType, bool curretlyPlaying, CellState currentPlayer)
{
    if (currentPlayer != CellState::player1 && currentPlayer != CellState::player2)
        return BarFill::none;
    const bool redSide = currentPlayer == CellState::player1;
    // Online the local side is red or blue; when it is not the local turn the other colour moves.
    if (gameType == GameType::multiplayer && !curretlyPlaying)
        return redSide ? BarFill::blue : BarFill::red;
    return redSide ? BarFill::red : BarFill::blue;
}

double timeBarFillWidth(double trackWidth, int remainingTime, int totalTime)
{
    if (totalTime <= 0)
        return 0;
    return trackWidth * static_cast<double>(remainingTime) / static_cast<double>(totalTime);
}

CellState winner(int playerOneCount, int playerTwoCount)
{
    if (playerOneCount > playerTwoCount)
        return CellState::player1;
    if (playerTwoCount > playerOneCount)
        return CellState::player2;
    return CellState::draw;
}

double shakeOffset(double amount, int shakesPerUnit, double animatableData)
{
    return amount * std::sin(animatableData * std::numbers::pi * shakesPerUnit);
}

} // namespace screenrules
