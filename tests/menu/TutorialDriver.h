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

    // The side a cell draws: the animation its piece plays, or empty when no piece shows.
    // Conversions count as the side they end on.
    CellState drawnSide(int row, int col) const
    {
        QQuickItem *cell = cellView(row, col);
        if (!cell || !cell->isVisible())
            return CellState::empty;
        for (QQuickItem *layer : cell->childItems()) {
            QQuickItem *piece = layer->childItems().isEmpty() ? nullptr : layer->childItems().first();
            if (!piece || !piece->property("choice").isValid())
                continue;
            if (layer->opacity() <= 0)
                return CellState::empty;
            const QString name = piece->property("choice").toMap().value(QStringLiteral("name")).toString();
            if (name.isEmpty())
                return CellState::empty;
            if (name == QLatin1String("blueToRed") || name.startsWith(QLatin1String("red")))
                return CellState::player1;
            return CellState::player2;
        }
        return CellState::empty;
    }
    // Whether some cell still plays a conversion.
    bool converting() const
    {
        for (int row = 0; row < model->board()->rows(); ++row) {
            for (int col = 0; col < model->board()->cols(); ++col) {
                QQuickItem *cell = cellView(row, col);
                for (QQuickItem *layer : cell ? cell->childItems() : QList<QQuickItem *> {}) {
                    QQuickItem *piece = layer->childItems().isEmpty() ? nullptr : layer->childItems().first();
                    if (piece
                        && piece->property("choice").toMap().value(QStringLiteral("conversion")).toBool())
                        return true;
                }
            }
        }
        return false;
    }
    // The cells whose drawing differs from the board, as "row,col: drawn/board"; empty when they agree.
    QStringList differences() const
    {
        QStringList found;
        for (int row = 0; row < model->board()->rows(); ++row) {
            for (int col = 0; col < model->board()->cols(); ++col) {
                CellState board = model->board()->cellAt(row, col);
                if (board == CellState::obstacle)
                    board = CellState::empty;
                const CellState drawn = drawnSide(row, col);
                if (drawn != board)
                    found << QStringLiteral("%1,%2: %3/%4")
                                 .arg(row)
                                 .arg(col)
                                 .arg(rawValue(drawn))
                                 .arg(rawValue(board));
            }
        }
        return found;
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
