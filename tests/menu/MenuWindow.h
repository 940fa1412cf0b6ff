#pragma once

#include "game/QuietFeedback.h"
#include "game/ScreenTaps.h"
#include "match/GameCenterManager.h"
#include "menu/MenuController.h"
#include "platform/SettingsStore.h"
#include "services/language/AppLanguageManager.h"
#include "support/FakeScheduler.h"
#include "support/RecordingRatingRequest.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// The application's window with the main menu as its content, on the fake clock (or the real one),
// with a settings file of its own (`stored` writes into it before the menu is made), recording
// sound, haptics and rating requests. Taps land where a finger would.
struct MenuWindow
{
    enum class Clock { fake, real };

    explicit MenuWindow(const std::function<void(SettingsStore &)> &stored = {}, Clock time = Clock::fake)
    {
        if (time == Clock::real)
            Scheduler::setShared(nullptr);
        SettingsStore::useFile(dir.filePath(QStringLiteral("settings.ini")));
        if (stored)
            stored(SettingsStore::shared());
        rating::RatingRequest::setShared(&rating);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlContext *context = engine.rootContext();
        context->setContextProperty(QStringLiteral("gameCenterManager"), &manager);
        context->setContextProperty(QStringLiteral("appLanguageManager"), &language);
        for (const char *name : { "heartManager", "rewardedAdManager" })
            context->setContextProperty(QLatin1String(name), static_cast<QObject *>(nullptr));
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/app/Main.qml")));
        window = engine.rootObjects().isEmpty() ? nullptr
                                                : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (window) {
            exposed = QTest::qWaitForWindowExposed(window);
            taps.attach(window, window->contentItem());
            menu = window->findChild<MenuController *>();
        }
    }
    ~MenuWindow()
    {
        delete window;
        rating::RatingRequest::setShared(nullptr);
        SettingsStore::useFile({});
    }
    MenuWindow(const MenuWindow &) = delete;
    MenuWindow &operator=(const MenuWindow &) = delete;

    bool tap(const QString &name) { return taps.tap(name); }
    bool shows(const QString &name) const { return taps.item(name) != nullptr; }
    QString textOf(const QString &name) const
    {
        QQuickItem *item = taps.item(name);
        return item ? item->property("text").toString() : QString();
    }
    // The item with this object name anywhere in the window, shown or not.
    QQuickItem *anyItem(const QString &name) const { return anyItem(window->contentItem(), name); }
    static QQuickItem *anyItem(QQuickItem *from, const QString &name)
    {
        if (from->objectName() == name)
            return from;
        for (QQuickItem *child : from->childItems()) {
            if (QQuickItem *found = anyItem(child, name))
                return found;
        }
        return nullptr;
    }
    // A tap on the screen's bottom-left corner, where only a backdrop lies.
    void tapCorner() const
    {
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20, window->height() - 20));
    }
    SettingsStore &store() { return SettingsStore::shared(); }

    // The root navigation and the screen on top of it (the menu's layers when nothing is pushed).
    QQuickItem *navigation() const { return window->findChild<QQuickItem *>(QStringLiteral("navigation")); }
    QQuickItem *topScreen() const { return navigation()->property("currentItem").value<QQuickItem *>(); }
    int depth() const { return navigation()->property("depth").toInt(); }

    QTemporaryDir dir;
    QuietFeedback quiet;
    ScopedFakeScheduler clock;
    rating::RecordingRatingRequest rating;
    GameCenterManager manager { CellState::player1 };
    AppLanguageManager language;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    bool exposed = false;
    MenuController *menu = nullptr;
    ScreenTaps taps;
};
