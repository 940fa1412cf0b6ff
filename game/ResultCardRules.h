#pragma once

#include "engine/Types.h"

#include <QString>
#include <QStringList>

// What the result card shows for the card kind (level games get the level card, every other game
// the versus card) and the outcome.
struct ResultArt
{
    QString picture; // a picture or, when `isAnimation`, a looping animation
    bool isAnimation = false;
    double width = 0; // the frame the picture fits in
    double height = 0;
    double bottomPadding = 0;
    bool withStar = false; // "winStar" behind the picture
    QString label; // the result label picture
};

ResultArt resultArt(bool levelCard, CellState winner);

// The card's buttons, left to right, by icon name: "iconMap", "iconReplay", "iconHome".
QStringList resultButtons(GameType gameType);

// The continue button shows after a won level game whose level has a successor.
bool showsContinue(GameType gameType, CellState winner, bool hasNextLevel);
