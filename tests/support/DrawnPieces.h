#pragma once

#include "engine/Types.h"

#include <QImage>
#include <QRect>
#include <QString>

// Which gem a board cell shows, read from the pixels of a window grab, as a person would see it:
// the middle of the cell is counted for the reds and the blues of the gems. Cell pictures, marks
// and the faint sparkles are neither, so a cell without a gem reads as empty.
namespace drawnpieces {

struct Reading
{
    CellState side = CellState::empty; // player1 (red), player2 (blue) or empty
    double red = 0; // share of the sampled pixels that are gem red
    double blue = 0; // share that are gem blue

    QString describe() const
    {
        const char *name = side == CellState::player1 ? "red" : side == CellState::player2 ? "blue" : "empty";
        return QStringLiteral("%1 (red %2, blue %3)")
            .arg(QLatin1String(name))
            .arg(red, 0, 'f', 2)
            .arg(blue, 0, 'f', 2);
    }
};

// Gem reds and blues, also under the half-dark layer of the countdown: hue and the gap between
// channels decide, not brightness alone. The violet of an empty cell has green no higher than red.
inline bool isGemRed(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return r > 90 && r > g + 50 && r > b + 30;
}

inline bool isGemBlue(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return b > 90 && b > r + 45 && g > r + 15;
}

// `cell` is the cell's square in the grab's pixels; the gem sits in its middle, a little raised.
inline Reading read(const QImage &grab, const QRect &cell)
{
    const QImage image = grab.convertToFormat(QImage::Format_ARGB32);
    const int side = cell.width();
    const QRect middle(cell.x() + side * 3 / 10, cell.y() + side * 2 / 10, side * 4 / 10, side * 5 / 10);
    int red = 0, blue = 0, all = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        if (y < 0 || y >= image.height())
            continue;
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = middle.left(); x <= middle.right(); ++x) {
            if (x < 0 || x >= image.width())
                continue;
            ++all;
            red += isGemRed(line[x]);
            blue += isGemBlue(line[x]);
        }
    }
    Reading reading;
    if (all == 0)
        return reading;
    reading.red = double(red) / all;
    reading.blue = double(blue) / all;
    // A gem fills well over a tenth of the middle; the other colour's traces stay far below it.
    if (reading.red >= 0.12 && reading.red > 3 * reading.blue)
        reading.side = CellState::player1;
    else if (reading.blue >= 0.12 && reading.blue > 3 * reading.red)
        reading.side = CellState::player2;
    return reading;
}

} // namespace drawnpieces
