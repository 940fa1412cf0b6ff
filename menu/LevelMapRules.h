#pragma once

#include "engine/Levels.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

// The level map's small decisions, apart from drawing, so they can be checked in tables.
namespace levelmap {

// What a level button shows for level `level` (1 to 21) when `achieved` is the highest level
// reached: the level to play now, a level already passed, or a locked one.
enum class ButtonFace { current, passed, locked };
ButtonFace buttonFace(int level, int achieved);

// The number on a button: the level's place in its map, 1 to 7.
int shownNumber(int level);

// A locked level takes no taps.
bool isButtonEnabled(int level, int achieved);

// Buttons are square pictures this share of the screen's width wide, stacked this many points
// apart before each is moved by its offset.
constexpr double buttonWidthShare = 0.15;
constexpr double buttonSpacing = 8;
// The map card is this share of the screen's width wide.
constexpr double mapWidthShare = 0.95;

// How far button `index` (1 to 7) is moved from its place in the stack, on a map of `map` size.
QPointF buttonOffset(int index, QSizeF map);
// Where the centre of button `index` falls on the map, for a screen `screenWidth` wide.
QPointF buttonCentre(int index, double screenWidth, QSizeF map);

// The picture of a map.
QString mapPicture(GameLevelBundle bundle);

// A page shows the sealed card while the player's current map comes before the page's map.
bool isSealed(GameLevelBundle currentBundle, GameLevelBundle pageBundle);

// The first button of the first map opens the tutorial until it has been finished once.
bool opensTutorial(GameLevel level, bool tutorialDone);

} // namespace levelmap
