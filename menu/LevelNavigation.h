#pragma once

#include "engine/Levels.h"

class GameCenterManager;

// Opening a level from its button on the map.
namespace levelnavigation {

// `level` becomes the current level and one screen is pushed: the tutorial (story mode) when
// `isTutorial`, otherwise the level's game against the computer on the level's board.
void openLevel(GameCenterManager &manager, GameLevel level, bool isTutorial);

} // namespace levelnavigation
