/*
 * Gives QML the level map's rules as a singleton. Each method turns the plain numbers QML passes
 * into the engine's level types, forwards them to the levelmap rules or to level navigation, and
 * turns the answer back. Numbers that name no map or level give an empty result or no action.
 */
#include "menu/LevelMap.h"

#include "match/GameCenterManager.h"

#include "menu/LevelMapRules.h"
#include "menu/LevelNavigation.h"
#include "menu/MapsTab.h"

LevelMap::LevelMap(QObject *parent)
    : QObject(parent)
{ }

double LevelMap::buttonWidthShare() const
{
    return levelmap::buttonWidthShare;
}

double LevelMap::buttonSpacing() const
{
    return levelmap::buttonSpacing;
}

double LevelMap::mapWidthShare() const
{
    return levelmap::mapWidthShare;
}

LevelMap::Face LevelMap::buttonFace(int level, int achieved) const
{
    switch (levelmap::buttonFace(level, achieved)) {
    case levelmap::ButtonFace::current:
        return Current;
    case levelmap::ButtonFace::passed:
        return Passed;
    case levelmap::ButtonFace::locked:
        // Locked breaks out so that it shares the return below with any value outside the enum.
        break;
    }
    return Locked;
}

int LevelMap::shownNumber(int level) const
{
    return levelmap::shownNumber(level);
}

bool LevelMap::isButtonEnabled(int level, int achieved) const
{
    return levelmap::isButtonEnabled(level, achieved);
}

QPointF LevelMap::buttonOffset(int index, double mapWidth, double mapHeight) const
{
    return levelmap::buttonOffset(index, QSizeF(mapWidth, mapHeight));
}

QString LevelMap::mapPicture(int bundle) const
{
    const auto map = gameLevelBundleFromRaw(bundle);
    return map ? levelmap::mapPicture(*map) : QString();
}

QVariantList LevelMap::levels(int bundle) const
{
    QVariantList numbers;
    if (const auto map = gameLevelBundleFromRaw(bundle)) {
        // The qualified name reaches the free levels function, not this member of the same name.
        for (GameLevel level : ::levels(*map))
            numbers.append(rawValue(level));
    }
    return numbers;
}

bool LevelMap::sealOpenedBefore() const
{
    return MapsTab::sealOpenedBefore();
}

void LevelMap::openLevel(GameCenterManager *manager, int level, bool isTutorial) const
{
    const auto chosen = gameLevelFromRaw(level);
    // A null manager, or a number that names no level, changes nothing.
    if (manager && chosen)
        levelnavigation::openLevel(*manager, *chosen, isTutorial);
}
