#pragma once

#include "engine/Levels.h"

#include <optional>

// The campaign progress after a won level game.
struct LevelProgress
{
    GameLevel achievedLevel = GameLevel::level1_1;
    GameLevelBundle currentBundle = GameLevelBundle::bundle1;
    std::optional<GameLevel> currentLevel;
    // What the store must learn; none when the value did not move on.
    std::optional<int> writtenAchievedLevel;
    std::optional<int> writtenBundle;
};

// `wonLevel` is the level that was on the board. Winning the highest level reached unlocks the
// next one, and from a map's seventh level on the next map; winning an older level only moves the
// current level on.
LevelProgress progressAfterWin(GameLevel wonLevel, GameLevel achievedLevel, GameLevelBundle currentBundle);
