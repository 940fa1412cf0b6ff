#pragma once

#include "game/ScreenTaps.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// Taps on a tutorial screen inside a window, as a person would: on the tutorial board's cells and
// on named items. The screen may be the window's only content or a page of the root navigation.
class TutorialTaps
{
public:
    TutorialTaps() = default;
    TutorialTaps(QQuickWindow *window, QQuickItem *screen)
        : window(window)
        , root(screen)
    { }

    QQuickItem *boardItem() const { return root->findChild<QQuickItem *>(QStringLiteral("tutorialBoard")); }

    // The item drawn for a cell (its slot in the grid, which holds the CellView).
    QQuickItem *slot(int row, int col) const
    {
        for (QQuickItem *child : boardItem()->childItems()) {
            if (child->property("row").toInt() == row && child->property("col").toInt() == col
                && child->property("cellState").isValid())
                return child;
        }
        return nullptr;
    }
    QQuickItem *cellView(int row, int col) const
    {
        QQuickItem *holder = slot(row, col);
        for (QQuickItem *child : holder ? holder->childItems() : QList<QQuickItem *> {}) {
            if (child->property("cellWidth").isValid())
                return child;
        }
        return nullptr;
    }

    QPoint cellCentre(int row, int col) const
    {
        QQuickItem *cell = slot(row, col);
        return cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint();
    }

    void tapCell(int row, int col) { QTest::mouseClick(window, Qt::LeftButton, {}, cellCentre(row, col)); }
    void play(Cell from, Cell to)
    {
        tapCell(static_cast<int>(from.row), static_cast<int>(from.col));
        tapCell(static_cast<int>(to.row), static_cast<int>(to.col));
    }

    // The visible item with this object name, or nullptr.
    QQuickItem *item(const QString &objectName) const { return ScreenTaps::visibleItem(root, objectName); }
    bool tap(const QString &objectName) { return ScreenTaps::tapItem(window, item(objectName)); }
    QString text(const QString &objectName) const
    {
        QQuickItem *found = item(objectName);
        return found ? found->property("text").toString() : QString();
    }

    QQuickWindow *window = nullptr;
    QQuickItem *root = nullptr;
};
