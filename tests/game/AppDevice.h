#pragma once

#include "ScreenTaps.h"
#include "match/GameCenterManager.h"
#include "platform/ApplicationActivity.h"
#include "support/InProcessGameService.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

// One copy of the application inside the test process: its own game service on the shared in-process
// hub, its own match state (signing in and matching with that service) and its real root window,
// with the root navigation, the online entry and the matchmaker sheet. Like the application, it is
// put away and brought back by its own window.
class AppDevice
{
public:
    AppDevice(gameservice::InProcessHub &hub, const QString &playerName, qint64 priority)
        : service(&hub, playerName)
    {
        manager.setGameService(&service);
        manager.setPriorityRoll([priority] { return priority; });
        manager.setActivity(&activity);
    }
    ~AppDevice()
    {
        if (gameservice::GameService::shared() == &service)
            gameservice::GameService::setShared(nullptr);
    }

    // Loads the root window; its online entry starts the sign-in at once. False when it cannot be
    // shown.
    bool start()
    {
        // The invitation prompt follows the process-wide service from the moment it is made.
        gameservice::GameService::setShared(&service);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlContext *context = engine.rootContext();
        context->setContextProperty(QStringLiteral("gameCenterManager"), &manager);
        // The slots the application fills with objects this test does not need.
        for (const char *name : { "appLanguageManager", "heartManager", "rewardedAdManager" })
            context->setContextProperty(QLatin1String(name), static_cast<QObject *>(nullptr));
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/app/Main.qml")));
        window = engine.rootObjects().isEmpty() ? nullptr
                                                : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (!window || !QTest::qWaitForWindowExposed(window))
            return false;
        activity.followWindow(window);
        navigation = window->findChild<QQuickItem *>(QStringLiteral("navigation"));
        return navigation != nullptr;
    }

    // Screens above the root.
    int pushed() const { return navigation->property("depth").toInt() - 1; }

    // The game screen on top of the navigation, or an empty one when the root shows.
    ScreenTaps screen() const
    {
        if (pushed() < 1)
            return {};
        return ScreenTaps(window, navigation->property("currentItem").value<QQuickItem *>());
    }

    // Taps a visible item of the window by object name: on the root, a sheet or a screen.
    bool tap(const QString &objectName)
    {
        return ScreenTaps::tapItem(window, ScreenTaps::visibleItem(window->contentItem(), objectName));
    }
    bool shows(const QString &objectName) const
    {
        return ScreenTaps::visibleItem(window->contentItem(), objectName) != nullptr;
    }

    gameservice::InProcessGameService service;
    ApplicationActivity activity;
    GameCenterManager manager { CellState::player1 };
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    QQuickItem *navigation = nullptr;
};
