#pragma once

#include "engine/Levels.h"

#include <QVariantMap>

class GameCenterManager;

// Opening a level from its button on the map.
namespace levelnavigation {

// The tutorial screen's entry in the navigation path; `storyMode` when it leads into level 1-1.
QVariantMap tutorialPage(bool storyMode);
bool isTutorialPage(const QVariantMap &entry);

// `level` becomes the current level and one screen is pushed: the tutorial (story mode) when
// `isTutorial`, otherwise the level's game against the computer on the level's board.
void openLevel(GameCenterManager &manager, GameLevel level, bool isTutorial);

} // namespace levelnavigation
