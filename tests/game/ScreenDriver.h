/*
 * Loads GameView.qml in a QQuickView of the given size and hands it the match state, game type,
 * board size and obstacles. It waits for the window to be shown, then attaches the inherited
 * ScreenTaps to the root object, so cell taps and item lookups go through the real view. errors()
 * reports what went wrong when loading failed.
 */
#pragma once

#include "ScreenTaps.h"
#include "match/GameCenterManager.h"

#include <QQmlEngine>
#include <QQuickView>

// One game screen in a window of a phone's size, driven by taps as a person would.
class ScreenDriver : public ScreenTaps
{
public:
    ScreenDriver(GameCenterManager &manager, QSize size, int gameType, int rows, int cols,
        const QVariantList &obstacles = {}, QObject *languageManager = nullptr)
    {
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setColor(QColor(0x14, 0x0b, 0x33));
        // The root item follows the window's size, so cell positions match a phone screen of that
        // size.
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        // These properties must be set before setSource, because they are applied when the root
        // object is created.
        view.setInitialProperties({ { QStringLiteral("gameCenterManager"), QVariant::fromValue(&manager) },
            { QStringLiteral("languageManager"), QVariant::fromValue(languageManager) },
            { QStringLiteral("gameType"), gameType }, { QStringLiteral("rows"), rows },
            { QStringLiteral("cols"), cols }, { QStringLiteral("obstacles"), obstacles } });
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/game/GameView.qml")));
        view.show();
        // Touches reach a window only once it is on screen.
        exposed = QTest::qWaitForWindowExposed(&view);
        // When the window never showed, no root is attached and game stays null, so callers check
        // exposed first.
        attach(&view, exposed ? view.rootObject() : nullptr);
    }

    QString errors() const
    {
        QStringList lines;
        for (const auto &error : view.errors())
            lines << error.toString();
        // One error per line; empty when the view loaded without errors.
        return lines.join('\n');
    }

    QQuickView view;
    bool exposed = false;
};
