#include "menu/LevelNavigation.h"

#include "match/GameCenterManager.h"
#include "navigation/Destination.h"

namespace levelnavigation {

void openLevel(GameCenterManager &manager, GameLevel level, bool isTutorial)
{
    if (!isTutorial) {
        Navigation::openLevel(manager, rawValue(level));
        return;
    }
    // The tutorial leads into this level when it ends.
    manager.setCurrentLevel(rawValue(level));
    Navigation::openTutorial(manager, true);
}

} // namespace levelnavigation
