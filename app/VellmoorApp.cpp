/*
 * Builds the application from its recipes and drives start-up. launch() notifies the delegate,
 * fills the QML root context, loads the root window and follows its activity. The window's first
 * appearance starts the ads client and asks for a rewarded video. The state objects sit in
 * QPointer slots, so a slot reads null once its object is gone, including the shared heart
 * counter, which the application does not own.
 */
#include "app/VellmoorApp.h"

#include "hearts/HeartManager.h"
#include "hearts/RewardedAdManager.h"
#include "match/GameCenterManager.h"
#include "platform/ApplicationActivity.h"
#include "services/language/AppLanguageManager.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QWindow>

VellmoorApp::StateObjectRecipes VellmoorApp::StateObjectRecipes::standard()
{
    StateObjectRecipes recipes;
    // Each maker is given the application as owner; the objects it makes with that parent are
    // deleted with the application.
    recipes.appLanguageManager = [](QObject *owner) { return new AppLanguageManager(owner); };
    recipes.gameCenterManager
        = [](QObject *owner) { return new GameCenterManager(CellState::player1, owner); };
    // The heart counter is process-wide: handed out, never owned by the application.
    recipes.heartManager = [](QObject *) -> QObject * { return &HeartManager::shared(); };
    recipes.rewardedAdManager = [](QObject *owner) -> QObject * { return new RewardedAdManager(owner); };
    // The cast means a maker that returns some other type simply gets no video request.
    recipes.loadRewardedAd = [](QObject *manager) {
        if (auto *rewarded = qobject_cast<RewardedAdManager *>(manager))
            rewarded->loadRewardedAd();
    };
    return recipes;
}

std::unique_ptr<analytics::AnalyticsClient> VellmoorApp::standardAnalytics()
{
    // The settings are read when this maker is called, which is during construction.
    return std::make_unique<analytics::AnalyticsClient>(analytics::Configuration::fromSettings());
}

VellmoorApp::VellmoorApp(ads::AdsClient &ads, StateObjectRecipes recipes, AnalyticsMaker makeAnalytics)
    : m_ads(ads)
    , m_recipes(std::move(recipes))
    , m_appDelegate(ads)
    , m_analytics(makeAnalytics())
{ }

VellmoorApp::~VellmoorApp() = default;

bool VellmoorApp::launch(QQmlApplicationEngine &engine, const QUrl &root)
{
    // Runs before any content is built, so the ads client is started before the QML screens exist.
    m_appDelegate.applicationDidFinishLaunching();
    buildRootContent(engine.rootContext());
    engine.load(root);
    const QList<QObject *> roots = engine.rootObjects();
    // Only the first root object is checked; a root that is not a QWindow makes launch return
    // false.
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QWindow *>(roots.first());
    if (!window)
        return false;
    ApplicationActivity::shared().followWindow(window);
    // Reached only when the window exists; on failure, the state objects made above remain.
    runOnFirstAppearance(window);
    return true;
}

void VellmoorApp::buildRootContent(QQmlContext *context)
{
    // The flag makes later calls reuse the same objects and only set the context properties again.
    if (!m_stateObjectsMade) {
        m_stateObjectsMade = true;
        // An empty maker gives null, which the slot and the context property then hold.
        auto make = [this](const Maker &maker) { return maker ? maker(this) : nullptr; };
        m_appLanguageManager = make(m_recipes.appLanguageManager);
        m_gameCenterManager = make(m_recipes.gameCenterManager);
        m_heartManager = make(m_recipes.heartManager);
        m_rewardedAdManager = make(m_recipes.rewardedAdManager);
    }
    // A null context still gets the objects made, so the accessors work without QML.
    if (!context)
        return;
    // Empty slots are set too, so the screens see null rather than an unknown name.
    context->setContextProperty(QStringLiteral("appLanguageManager"), m_appLanguageManager.data());
    context->setContextProperty(QStringLiteral("gameCenterManager"), m_gameCenterManager.data());
    context->setContextProperty(QStringLiteral("heartManager"), m_heartManager.data());
    context->setContextProperty(QStringLiteral("rewardedAdManager"), m_rewardedAdManager.data());
}

void VellmoorApp::startAdsOnAppear()
{
    m_ads.start();
    if (m_rewardedAdManager && m_recipes.loadRewardedAd)
        m_recipes.loadRewardedAd(m_rewardedAdManager);
}

void VellmoorApp::runOnFirstAppearance(QWindow *window)
{
    auto appear = [this] {
        // The flag ensures ads start only once, even if the window is hidden and shown again.
        if (m_appeared)
            return;
        m_appeared = true;
        startAdsOnAppear();
    };
    if (window->isVisible()) {
        // Shown while it loaded: it is on screen as soon as the event loop runs.
        QMetaObject::invokeMethod(this, appear, Qt::QueuedConnection);
        return;
    }
    // The connection stays after the first show; later shows are stopped by the flag.
    connect(window, &QWindow::visibleChanged, this, [appear](bool visible) {
        if (visible)
            appear();
    });
}
