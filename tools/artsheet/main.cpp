// artsheet <picture folder> <output prefix> [cell size] [names...]
// Writes <prefix>-1.png, <prefix>-2.png, ... with every SVG of the folder drawn into a labelled
// cell at up to twice its own size, over a checkerboard so that transparency shows.

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <algorithm>

namespace {

// Each sheet holds at most columns × rowsPerSheet (16) cells, and each cell has a strip of
// labelHeight pixels under it for its name.
constexpr int columns = 4;
constexpr int rowsPerSheet = 4;
constexpr int labelHeight = 34;

// Fills the area with 12-pixel squares, dark at its top-left corner; squares that run past the
// right or bottom edge are cut back to the area.
void drawChecker(QPainter &painter, const QRect &area) {
    const int step = 12;
    for (int y = area.top(); y < area.bottom(); y += step) {
        for (int x = area.left(); x < area.right(); x += step) {
            const bool dark = ((x - area.left()) / step + (y - area.top()) / step) % 2 == 0;
            painter.fillRect(QRect(x, y, step, step).intersected(area), dark ? QColor(48, 44, 60) : QColor(62, 58, 76));
        }
    }
}

// Takes the smallest of the width fit, the height fit and maxScale, then centres the result in the
// box: a 100x50 picture in a 220x220 box with maxScale 2 gives min(2.2, 4.4, 2) = 2, so 200x100 at
// the box's centre.
QRectF fitted(QSizeF size, const QRectF &box, qreal maxScale) {
    const qreal scale = std::min({box.width() / size.width(), box.height() / size.height(), maxScale});
    const QSizeF drawn = size * scale;
    return QRectF(box.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn);
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 3) {
        err << "usage: artsheet <picture folder> <output prefix> [cell size] [names...]\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    // Without a third argument, cells are 240 pixels square.
    const int cell = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 240;
    QStringList names;
    // Names given on the command line replace the folder listing; ".svg" is added to each, so they
    // are given without it.
    for (int i = 4; i < argc; ++i)
        names << QString::fromLocal8Bit(argv[i]) + QStringLiteral(".svg");
    QStringList files = names.isEmpty() ? folder.entryList({QStringLiteral("*.svg")}, QDir::Files) : names;
    QCollator collator;
    // Numeric mode sorts "tree2" before "tree10".
    collator.setNumericMode(true);
    std::sort(files.begin(), files.end(), collator);

    const int perSheet = columns * rowsPerSheet;
    int failures = 0;
    // With 20 files, sheet 0 takes 16 and sheet 1 takes 4, so sheet 1 has rows = 1 and is only one
    // row tall.
    for (int sheet = 0; sheet * perSheet < files.size(); ++sheet) {
        const int count = std::min<int>(perSheet, files.size() - sheet * perSheet);
        const int rows = (count + columns - 1) / columns;
        QImage image(columns * cell, rows * (cell + labelHeight), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(24, 20, 34));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QFont font = painter.font();
        font.setPixelSize(13);
        painter.setFont(font);
        for (int i = 0; i < count; ++i) {
            const QString file = files.at(sheet * perSheet + i);
            const QRect box((i % columns) * cell, (i / columns) * (cell + labelHeight), cell, cell);
            drawChecker(painter, box.adjusted(4, 4, -4, -4));
            QSvgRenderer renderer(folder.filePath(file));
            QString label = QFileInfo(file).completeBaseName();
            // A picture that fails or has no size still gets a cell and a red label; skipping it
            // here also keeps fitted from dividing by zero.
            if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
                ++failures;
                painter.setPen(Qt::red);
                label += QStringLiteral("  (does not render)");
            } else {
                renderer.render(&painter, fitted(renderer.defaultSize(), box.adjusted(10, 10, -10, -10), 2.0));
                painter.setPen(QColor(220, 216, 255));
                label += QStringLiteral("  %1x%2").arg(renderer.defaultSize().width()).arg(renderer.defaultSize().height());
            }
            // The label goes in the strip that starts at the cell's bottom edge.
            painter.drawText(QRect(box.left(), box.bottom(), cell, labelHeight), Qt::AlignCenter, label);
        }
        painter.end();
        const QString out = QStringLiteral("%1-%2.png").arg(prefix).arg(sheet + 1);
        if (!image.save(out)) {
            err << "cannot write " << out << "\n";
            return 1;
        }
        err << "wrote " << out << "\n";
    }
    // Exit status 1 when any picture did not render, even though every sheet was written.
    return failures == 0 ? 0 : 1;
}
