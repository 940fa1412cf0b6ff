/*
 * Small geometry and text rules for QML. Each is a static function with no shared state. The text
 * rule puts an invisible word joiner before the last character of each line when that character
 * and the one before it are both Han or kana.
 */
#include "ui/KitRules.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

bool breaksAnywhere(QChar c)
{
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return true;
    default:
        return false;
    }
}

QString joinLastPair(QString line)
{
    qsizetype last = line.size() - 1;
    // Skips trailing punctuation and spaces, so the joined pair is the last two real characters. A
    // line made only of them is left as it is.
    while (last >= 0 && (line.at(last).isPunct() || line.at(last).isSpace()))
        --last;
    if (last >= 1 && breaksAnywhere(line.at(last)) && breaksAnywhere(line.at(last - 1)))
        line.insert(last, QChar(0x2060)); // WORD JOINER: no break here, and nothing drawn
    return line;
}

} // namespace

double KitRules::cornerRadius(double width, double height, double requested)
{
    return std::max(0.0, std::min(requested, std::min(width, height) / 2));
}

double KitRules::layerAlpha(double total, int layers)
{
    // Example: total 0.75 over 2 layers gives 1 - 0.25^(1/2) = 0.5 each, and two layers of 0.5 let
    // through 0.25.
    if (layers <= 0)
        return 0;
    // Stacked layers let through (1 - a)^n of what lies behind them.
    return 1 - std::pow(1 - std::clamp(total, 0.0, 1.0), 1.0 / layers);
}

QString KitRules::withoutLoneLastCharacter(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = joinLastPair(line);
    return lines.join(QLatin1Char('\n'));
}
