#include "menu/LevelNavigation.h"

#include "game/GameNavigation.h"
#include "match/GameCenterManager.h"

namespace levelnavigation {

namespace {
const QString pageKey = QStringLiteral("page");
const QString tutorialName = QStringLiteral("tutorial");

// Two visits of the tutorial are different entries, so the stack opens a fresh screen each time.
int nextSerial()
{
    static int serial = 0;
    return ++serial;
}
} // namespace

QVariantMap tutorialPage(bool storyMode)
{
    return { { pageKey, tutorialName }, { QStringLiteral("storyMode"), storyMode },
        { QStringLiteral("id"), nextSerial() } };
}

bool isTutorialPage(const QVariantMap &entry)
{
    return entry.value(pageKey).toString() == tutorialName;
}

void openLevel(GameCenterManager &manager, GameLevel level, bool isTutorial)
{
    manager.setCurrentLevel(rawValue(level));
    GameNavigation::push(manager, isTutorial ? tutorialPage(true) : GameNavigation::levelGame(level));
}

} // namespace levelnavigation
