#pragma once

#include "QuietFeedback.h"
#include "match/GameCenterManager.h"
#include "platform/SettingsStore.h"
#include "support/RealTimeScreen.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

// The application's root navigation in a phone-sized window, in real time, with a settings file
// of its own and quiet sound and haptics: game screens stack over `initialItem` as the application
// stacks them over the menu.
struct RealTimeNavigation
{
    explicit RealTimeNavigation(QSize size, const QByteArray &initialItem = "Item {}")
    {
        SettingsStore::useFile(dir.filePath(QStringLiteral("settings.ini")));
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        window.resize(size);
        window.setColor(QColor(0x14, 0x0b, 0x33));
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport Vellmoor\nRootNavigation { initialItem: " + initialItem + " }", QUrl());
        stack.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
            { { QStringLiteral("gameCenterManager"), QVariant::fromValue(&manager) } })));
        errors = component.errorString();
        if (!stack)
            return;
        stack->setParentItem(window.contentItem());
        stack->setSize(size);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }
    ~RealTimeNavigation()
    {
        stack.reset();
        SettingsStore::useFile({});
    }

    QQuickItem *top() const { return stack->property("currentItem").value<QQuickItem *>(); }
    // A change of screen is still being drawn.
    bool busy() const { return stack->property("busy").toBool(); }

    QTemporaryDir dir;
    QuietFeedback quiet;
    realtime::RealClock clock;
    GameCenterManager manager { CellState::player1 };
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> stack;
    QString errors;
    bool exposed = false;
};
