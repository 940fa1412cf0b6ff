#pragma once

#include "game/ScreenTaps.h"
#include "match/GameCenterManager.h"
#include "menu/TutorialScreen.h"

#include <QQmlEngine>
#include <QQuickView>
#include <QTest>

// One tutorial screen in a window of a phone's size, driven by taps as a person would.
class TutorialDriver
{
public:
    TutorialDriver(GameCenterManager &manager, QSize size, bool storyMode, QObject *languageManager = nullptr)
    {
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setColor(QColor(0x14, 0x0b, 0x33));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        view.setInitialProperties({ { QStringLiteral("gameCenterManager"), QVariant::fromValue(&manager) },
            { QStringLiteral("languageManager"), QVariant::fromValue(languageManager) },
            { QStringLiteral("storyMode"), storyMode } });
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/menu/TutorialView.qml")));
        view.show();
        // Touches reach a window only once it is on screen.
        if (QTest::qWaitForWindowExposed(&view) && view.rootObject())
            screen = view.rootObject()->property("screen").value<TutorialScreen *>();
        model = screen ? screen->viewModel() : nullptr;
    }

    QString errors() const
    {
        QStringList lines;
        for (const auto &error : view.errors())
            lines << error.toString();
        return lines.join('\n');
    }

    QQuickItem *boardItem() const
    {
        return view.rootObject()->findChild<QQuickItem *>(QStringLiteral("tutorialBoard"));
    }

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

    void tapCell(int row, int col) { QTest::mouseClick(&view, Qt::LeftButton, {}, cellCentre(row, col)); }
    void play(Cell from, Cell to)
    {
        tapCell(static_cast<int>(from.row), static_cast<int>(from.col));
        tapCell(static_cast<int>(to.row), static_cast<int>(to.col));
    }

    // The visible item with this object name, or nullptr.
    QQuickItem *item(const QString &objectName) const
    {
        return ScreenTaps::visibleItem(view.rootObject(), objectName);
    }
    bool tap(const QString &objectName) { return ScreenTaps::tapItem(&view, item(objectName)); }
    QString text(const QString &objectName) const
    {
        QQuickItem *found = item(objectName);
        return found ? found->property("text").toString() : QString();
    }

    QQuickView view;
    TutorialScreen *screen = nullptr;
    TutorialViewModel *model = nullptr;
};
