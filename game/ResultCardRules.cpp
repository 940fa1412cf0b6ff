/*
 * Maps the card kind and the outcome to the result art, and the game type to the card's buttons
 * and its continue rule.
 */
#include "game/ResultCardRules.h"

namespace {
const ResultArt drawArt { QStringLiteral("drawFaces"), false, 266.01456, 169.01501, 20, true,
    QStringLiteral("draw") };
}

ResultArt resultArt(bool levelCard, CellState winner)
{
    if (winner == CellState::player1) {
        // Red's win art is 200 points square on the level card and 250 on the versus card, and it
        // has the star only on the level card.
        const double side = levelCard ? 200 : 250;
        return { QStringLiteral("Red Guy Win"), true, side, side, 30, levelCard, QStringLiteral("Winner") };
    }
    if (winner == CellState::player2) {
        if (levelCard)
            return { QStringLiteral("Red guy fail"), true, 200, 200, 30, true, QStringLiteral("ohLost") };
        return { QStringLiteral("blueWinner"), false, 138, 138, 20, true, QStringLiteral("Winner") };
    }
    // Any winner other than the two players, such as a draw, gets the draw art.
    return drawArt;
}

QStringList resultButtons(GameType gameType)
{
    switch (gameType) {
    case GameType::ai:
        return { QStringLiteral("iconMap"), QStringLiteral("iconReplay") };
    case GameType::multiplayer:
        return { QStringLiteral("iconHome") };
    default:
        return { QStringLiteral("iconReplay"), QStringLiteral("iconHome") };
    }
}

bool showsContinue(GameType gameType, CellState winner, bool hasNextLevel)
{
    return gameType == GameType::ai && winner == CellState::player1 && hasNextLevel;
}
