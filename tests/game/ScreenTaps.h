#pragma once

#include "model/Board.h"
#include "game/GameController.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// Drives the view's animations by hand, so a test can let them finish without waiting for real time.
class SteppedAnimationDriver : public QAnimationDriver
{
public:
    SteppedAnimationDriver() { install(); }
    ~SteppedAnimationDriver() override { uninstall(); }
    qint64 elapsed() const override { return m_elapsed; }
    void step(qint64 milliseconds)
    {
        // Animations start on the next turn of the event loop.
        QCoreApplication::processEvents();
        // Small steps, as frames would come.
        for (qint64 done = 0; done < milliseconds; done += 16) {
            m_elapsed += 16;
            advance();
        }
    }

private:
    qint64 m_elapsed = 0;
};

// Taps on one game screen inside a window, as a person would: on board cells and on named items.
// The screen may be the window's only content or a page of the root navigation.
class ScreenTaps
{
public:
    ScreenTaps() = default;
    ScreenTaps(QQuickWindow *window, QQuickItem *screen) { attach(window, screen); }

    void attach(QQuickWindow *window, QQuickItem *screen)
    {
        this->window = window;
        root = screen;
        game = screen ? screen->property("game").value<GameController *>() : nullptr;
    }

    Board *board() const { return game->board(); }

    // The centre of a board cell in window coordinates.
    QPoint cellCentre(int row, int col) const
    {
        auto *boardView = root->findChild<QQuickItem *>(QStringLiteral("boardView"));
        const double side = boardView->property("cellSize").toDouble();
        const QPointF centre(boardView->width() / 2 + (col + 0.5 - board()->cols() / 2.0) * side,
            boardView->height() / 2 + (row + 0.5 - board()->rows() / 2.0) * side);
        return boardView->mapToScene(centre).toPoint();
    }

    void tapCell(int row, int col) { QTest::mouseClick(window, Qt::LeftButton, {}, cellCentre(row, col)); }

    void play(const Move &move)
    {
        tapCell(static_cast<int>(move.source.row), static_cast<int>(move.source.col));
        tapCell(static_cast<int>(move.destination.row), static_cast<int>(move.destination.col));
    }

    // The visible item with this object name, or nullptr. Looks through the item tree, where
    // repeated and loaded items live.
    QQuickItem *item(const QString &objectName) const { return visibleItem(root, objectName); }

    static QQuickItem *visibleItem(QQuickItem *from, const QString &objectName)
    {
        if (!from || !from->isVisible() || from->opacity() <= 0)
            return nullptr;
        if (from->objectName() == objectName)
            return from;
        for (QQuickItem *child : from->childItems()) {
            if (QQuickItem *found = visibleItem(child, objectName))
                return found;
        }
        return nullptr;
    }

    // Taps the middle of the visible item with this object name; false when there is none.
    bool tap(const QString &objectName) { return tapItem(window, item(objectName)); }

    static bool tapItem(QQuickWindow *window, QQuickItem *target)
    {
        if (!target)
            return false;
        const QPoint centre
            = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
        return true;
    }

    QQuickWindow *window = nullptr;
    QQuickItem *root = nullptr;
    GameController *game = nullptr;
};
