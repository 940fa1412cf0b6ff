#pragma once

#include "app/AppDelegate.h"
#include "platform/ads/AdsClient.h"
#include "platform/analytics/AnalyticsClient.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QQmlApplicationEngine;
class QQmlContext;
class QWindow;

// The application object. It owns the app delegate and the analytics client from the start, and the
// shared state objects from the moment the first window's content is built until the process ends.
// Start-up, in order:
//   1. construction: the app delegate, then the analytics client;
//   2. `launch`: the delegate hears that launching finished and starts the ads client;
//   3. the root content is built: the state objects are made once, in declaration order, and put in
//      the QML root context as appLanguageManager, gameCenterManager, heartManager, rewardedAdManager;
//   4. the root window loads;
//   5. when it first appears, `startAdsOnAppear` starts the ads client again and asks for a video.
class VellmoorApp : public QObject
{
    Q_OBJECT

public:
    using Maker = std::function<QObject *(QObject *owner)>;

    // How each state object is made. A maker that gives its object `owner` as parent hands it to the
    // application; a shared instance is returned without a parent. An empty maker leaves the slot
    // empty (null in QML) until its type joins the application.
    struct StateObjectRecipes
    {
        Maker appLanguageManager;
        Maker gameCenterManager; // made with player one as its current player
        Maker heartManager; // the shared heart counter
        Maker rewardedAdManager; // becomes the network monitor's delegate and loads a video at once
        // Asks the rewarded-video manager for a video (used when the content appears).
        std::function<void(QObject *rewardedAdManager)> loadRewardedAd;

        // The application's own recipes.
        static StateObjectRecipes standard();
    };
    using AnalyticsMaker = std::function<std::unique_ptr<analytics::AnalyticsClient>()>;

    explicit VellmoorApp(ads::AdsClient &ads = ads::AdsClient::shared(),
        StateObjectRecipes recipes = StateObjectRecipes::standard(),
        AnalyticsMaker makeAnalytics = standardAnalytics);
    ~VellmoorApp() override;

    static std::unique_ptr<analytics::AnalyticsClient> standardAnalytics();

    // Steps 2 to 5 above, with `root` as the root window's QML. False when the window cannot be made.
    bool launch(QQmlApplicationEngine &engine, const QUrl &root);

    // Step 3: makes the state objects the first time and (each time) hands them to `context`.
    void buildRootContent(QQmlContext *context);
    // Step 5.
    void startAdsOnAppear();

    AppDelegate &appDelegate() { return m_appDelegate; }
    analytics::AnalyticsClient &analytics() { return *m_analytics; }
    QObject *appLanguageManager() const { return m_appLanguageManager; }
    QObject *gameCenterManager() const { return m_gameCenterManager; }
    QObject *heartManager() const { return m_heartManager; }
    QObject *rewardedAdManager() const { return m_rewardedAdManager; }

private:
    void runOnFirstAppearance(QWindow *window);

    ads::AdsClient &m_ads;
    StateObjectRecipes m_recipes;
    AppDelegate m_appDelegate;
    std::unique_ptr<analytics::AnalyticsClient> m_analytics;
    bool m_stateObjectsMade = false;
    QPointer<QObject> m_appLanguageManager;
    QPointer<QObject> m_gameCenterManager;
    QPointer<QObject> m_heartManager;
    QPointer<QObject> m_rewardedAdManager;
    bool m_appeared = false;
};
