#pragma once

#include "engine/Levels.h"
#include "engine/Types.h"

#include <QVariantMap>

#include <vector>

class GameCenterManager;

// Entries of the match state's navigation path that open a game screen. An entry is a map with
// "page" = "game", "gameType" (the game type's identity), "rows", "cols", "obstacles" (a list of
// {row, col}), "level" (the level's number, 0 for none) and a serial "id" that tells two visits of
// the same level apart. The root navigation turns the path into its stack of screens.
namespace GameNavigation {

inline constexpr int onlineRows = 8;
inline constexpr int onlineCols = 5;

QVariantMap gamePage(
    GameType gameType, int rows, int cols, const std::vector<Cell> &obstacles, int level = 0);
QVariantMap levelGame(GameLevel level);
QVariantMap onlineGame();

bool isGamePage(const QVariantMap &entry);

// Opens a screen on top of the current one.
void push(GameCenterManager &manager, const QVariantMap &entry);
// Puts a screen in place of the top one (the next level in place of the one just won).
void replaceTop(GameCenterManager &manager, const QVariantMap &entry);

} // namespace GameNavigation
