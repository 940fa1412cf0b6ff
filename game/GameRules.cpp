#include "game/GameRules.h"

#include "game/ColorFromHex.h"
#include "game/ScreenRules.h"

double GameRules::cellSide(double width, double height, int rows, int cols) const
{
    return screenrules::cellSide(width, height, rows, cols);
}

bool GameRules::isCompactScreen(double screenHeight) const
{
    return screenrules::isCompactScreen(screenHeight);
}

double GameRules::timeBarFillWidth(double trackWidth, int remainingTime, int totalTime) const
{
    return screenrules::timeBarFillWidth(trackWidth, remainingTime, totalTime);
}

double GameRules::shakeOffset(double amount, int shakesPerUnit, double animatableData) const
{
    return screenrules::shakeOffset(amount, shakesPerUnit, animatableData);
}

QColor GameRules::colorFromHex(const QString &text) const
{
    return ::colorFromHex(text);
}
