/*
 * Holds the level map's decisions: a button's face and state from the level and the progress, each
 * button's number and position, the map picture, and when a page is sealed or a button opens the
 * tutorial.
 */
#include "menu/LevelMapRules.h"

#include <array>

namespace levelmap {

ButtonFace buttonFace(int level, int achieved)
{
    if (level == achieved)
        return ButtonFace::current;
    // With achieved 5, level 5 is current, level 3 passed and level 6 locked.
    return level < achieved ? ButtonFace::passed : ButtonFace::locked;
}

int shownNumber(int level)
{
    // With seven levels per map, level 9 shows 2, while level 14 gives place 0 and so shows 7.
    const int place = level % levelsPerBundle;
    return place == 0 ? levelsPerBundle : place;
}

bool isButtonEnabled(int level, int achieved)
{
    return achieved >= level;
}

QPointF buttonOffset(int index, QSizeF map)
{
    // Divisors of the map's width and height; the buttons climb a road from the bottom of the map
    // to its top, so the later buttons are pulled up (negative divisors).
    struct Divisors
    {
        double x;
        double y;
    };
    static constexpr std::array<Divisors, levelsPerBundle> table { { { 4, 1.35 }, { 2.7, 2.13 }, { 2, 3.9 },
        { 1.6, -90 }, { 2.2, -3.8 }, { 3.6, -2.05 }, { 7.3, -1.3 } } };
    // An index outside 1 to 7 gets no offset, (0, 0).
    if (index < 1 || index > levelsPerBundle)
        return {};
    const Divisors &d = table[static_cast<std::size_t>(index - 1)];
    // For a 400 by 300 map, button 1 moves by (100, about 222).
    return { map.width() / d.x, map.height() / d.y };
}

QPointF buttonCentre(int index, double screenWidth, QSizeF map)
{
    const double side = buttonWidthShare * screenWidth;
    const QPointF offset = buttonOffset(index, map);
    // Buttons stack downward one side plus the spacing apart. On a 400-wide screen the side is 60,
    // so button 2 centres at y = 68 + 30 + its offset's y.
    return { offset.x() + side / 2, (index - 1) * (side + buttonSpacing) + side / 2 + offset.y() };
}

QString mapPicture(GameLevelBundle bundle)
{
    switch (bundle) {
    case GameLevelBundle::bundle1:
        return QStringLiteral("LevelMapOne");
    case GameLevelBundle::bundle2:
        return QStringLiteral("LevelMapTwo");
    case GameLevelBundle::bundle3:
        return QStringLiteral("LevelMapThree");
    }
    return {};
}

bool isSealed(GameLevelBundle currentBundle, GameLevelBundle pageBundle)
{
    // Maps are ordered by raw value; only a later map than the current one is sealed.
    return rawValue(currentBundle) < rawValue(pageBundle);
}

bool opensTutorial(GameLevel level, bool tutorialDone)
{
    return level == GameLevel::level1_1 && !tutorialDone;
}

} // namespace levelmap
