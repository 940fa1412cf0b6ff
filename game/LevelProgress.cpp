/*
 * Computes campaign progress from the inputs, which are left unchanged unless the win was at the
 * highest level reached.
 */
#include "game/LevelProgress.h"

LevelProgress progressAfterWin(GameLevel wonLevel, GameLevel achievedLevel, GameLevelBundle currentBundle)
{
    LevelProgress progress;
    progress.achievedLevel = achievedLevel;
    progress.currentBundle = currentBundle;
    const std::optional<GameLevel> next = nextLevel(wonLevel);
    if (wonLevel == achievedLevel) {
        if (next) {
            progress.achievedLevel = *next;
            progress.writtenAchievedLevel = rawValue(*next);
        }
        const int won = rawValue(wonLevel);
        // A won raw value below levelsPerBundle keeps the bundle; below twice that value it gives
        // bundle2, otherwise bundle3.
        if (won >= levelsPerBundle) {
            progress.currentBundle
                = won < 2 * levelsPerBundle ? GameLevelBundle::bundle2 : GameLevelBundle::bundle3;
            progress.writtenBundle = rawValue(progress.currentBundle);
        }
    }
    // The current level moves on even for an older level, and is empty after the last one.
    progress.currentLevel = next;
    return progress;
}
