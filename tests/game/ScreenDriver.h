#pragma once

#include "engine/Board.h"
#include "game/GameController.h"
#include "match/GameCenterManager.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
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

// One game screen in a window of a phone's size, driven by taps as a person would.
class ScreenDriver
{
public:
    ScreenDriver(GameCenterManager &manager, QSize size, int gameType, int rows, int cols,
        const QVariantList &obstacles = {}, QObject *languageManager = nullptr)
    {
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setColor(QColor(0x14, 0x0b, 0x33));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        view.setInitialProperties({ { QStringLiteral("gameCenterManager"), QVariant::fromValue(&manager) },
            { QStringLiteral("languageManager"), QVariant::fromValue(languageManager) },
            { QStringLiteral("gameType"), gameType }, { QStringLiteral("rows"), rows },
            { QStringLiteral("cols"), cols }, { QStringLiteral("obstacles"), obstacles } });
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/game/GameView.qml")));
        view.show();
        // Touches reach a window only once it is on screen.
        exposed = QTest::qWaitForWindowExposed(&view);
        root = view.rootObject();
        game = root && exposed ? root->property("game").value<GameController *>() : nullptr;
    }

    QString errors() const
    {
        QStringList lines;
        for (const auto &error : view.errors())
            lines << error.toString();
        return lines.join('\n');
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

    void tapCell(int row, int col) { QTest::mouseClick(&view, Qt::LeftButton, {}, cellCentre(row, col)); }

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
        if (!from->isVisible() || from->opacity() <= 0)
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
    bool tap(const QString &objectName)
    {
        QQuickItem *target = item(objectName);
        if (!target)
            return false;
        const QPoint centre
            = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre);
        return true;
    }

    QQuickView view;
    bool exposed = false;
    QQuickItem *root = nullptr;
    GameController *game = nullptr;
};
