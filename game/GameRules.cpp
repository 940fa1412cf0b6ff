/*
 * Exposes the shared layout and hex-colour helpers to QML as one singleton; each method passes its
 * arguments unchanged to a free function and returns its result.
 */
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

QVariantMap GameRules::placeBoard(double width, double height, int rows, int cols, double barBottom,
    double decorationTop, double decorationHeight) const
{
    const screenrules::BoardPlacement placement
        = screenrules::placeBoard(width, height, rows, cols, barBottom, decorationTop, decorationHeight);
    // The placement is turned into a map with the keys side and top, which QML reads as a plain
    // object.
    return { { QStringLiteral("side"), placement.side }, { QStringLiteral("top"), placement.top } };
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
    // The global scope qualifier calls the free function, not this member of the same name, which
    // would call itself.
    return ::colorFromHex(text);
}
