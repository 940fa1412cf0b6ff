/*
 * Loads the tutorial's QML into a phone-sized QQuickView, handing it the match state, an optional
 * language manager and the story-mode flag, then takes the TutorialScreen from the root's `screen`
 * property and that screen's view model. Setting `window` and `root` gives the inherited
 * TutorialTaps helpers their targets. When loading fails or the window is never exposed, `screen`
 * and `model` stay null, and errors() returns the view's load errors, one per line.
 */
#pragma once

#include "TutorialTaps.h"
#include "match/GameCenterManager.h"
#include "menu/TutorialScreen.h"

#include <QQmlEngine>
#include <QQuickView>
#include <QTest>

// One tutorial screen in a window of a phone's size, driven by taps as a person would.
class TutorialDriver : public TutorialTaps
{
public:
    TutorialDriver(GameCenterManager &manager, QSize size, bool storyMode, QObject *languageManager = nullptr)
    {
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setColor(QColor(0x14, 0x0b, 0x33));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        // Initial properties only reach the root object if they are set before setSource creates
        // it.
        view.setInitialProperties({ { QStringLiteral("gameCenterManager"), QVariant::fromValue(&manager) },
            { QStringLiteral("languageManager"), QVariant::fromValue(languageManager) },
            { QStringLiteral("storyMode"), storyMode } });
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/menu/TutorialView.qml")));
        view.show();
        // Touches reach a window only once it is on screen.
        window = &view;
        root = view.rootObject();
        if (QTest::qWaitForWindowExposed(&view) && root)
            screen = view.rootObject()->property("screen").value<TutorialScreen *>();
        // Null whenever no screen was found, so tests can check either pointer.
        model = screen ? screen->viewModel() : nullptr;
    }

    QString errors() const
    {
        QStringList lines;
        for (const auto &error : view.errors())
            lines << error.toString();
        return lines.join('\n');
    }

    QQuickView view;
    TutorialScreen *screen = nullptr;
    TutorialViewModel *model = nullptr;
};
