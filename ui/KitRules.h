#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Geometry shared by the styled text and the button faces.
class KitRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The outline pads its content by twice its width on every side; no outline, no padding.
    Q_INVOKABLE static double strokePadding(double strokeSize) { return strokeSize > 0 ? 2 * strokeSize : 0; }
    // A rounded rectangle's corner radius never exceeds half its shorter side.
    Q_INVOKABLE static double cornerRadius(double width, double height, double requested);
    // The alpha of each of `layers` translucent layers that, all stacked, cover to `total` alpha
    // (the soft shadows are such stacks). Totals outside 0 to 1 are clamped; no layers, no alpha.
    Q_INVOKABLE static double layerAlpha(double total, int layers);
    // `text` with its last two characters joined wherever both are of a script that may break a
    // line between any two characters (Chinese, Japanese): wrapped, such text never leaves one
    // character alone on its last line. Trailing punctuation stays with them (line breaking
    // already keeps it there); every other text comes back as it is. Per line of `text`.
    Q_INVOKABLE static QString withoutLoneLastCharacter(const QString &text);
};
