// The main menu as the window's content, driven by taps on the fake clock from a fresh settings
// file: the faces, the story video, the info panel with its list buttons, the
// hearts pop-up, the language button and the way into online play.
#include "app/navigation/Destination.h"
#include "game/QuietFeedback.h"
#include "game/ScreenTaps.h"
#include "match/GameCenterManager.h"
#include "menu/MenuController.h"
#include "platform/Scheduler.h"
#include "platform/SettingsStore.h"
#include "platform/rating/RatingRequest.h"
#include "services/language/AppLanguageManager.h"
#include "ui/Fonts.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct MenuWindow
{
    MenuWindow()
    {
        SettingsStore::useFile(dir.filePath(QStringLiteral("settings.ini")));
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
            QTest::qWaitForWindowExposed(window);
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

    bool tap(const QString &name) { return taps.tap(name); }
    bool shows(const QString &name) const { return taps.item(name) != nullptr; }
    QString textOf(const QString &name) const
    {
        QQuickItem *item = taps.item(name);
        return item ? item->property("text").toString() : QString();
    }
    SettingsStore &store() { return SettingsStore::shared(); }

    QTemporaryDir dir;
    QuietFeedback quiet;
    ScopedFakeScheduler clock;
    rating::RecordingRatingRequest rating;
    GameCenterManager manager { CellState::player1 };
    AppLanguageManager language;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    MenuController *menu = nullptr;
    ScreenTaps taps;
};
} // namespace

class MenuViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerApplicationFonts(); }

    void startStoryAndPager()
    {
        MenuWindow w;
        QVERIFY(w.window && w.menu);
        // Shown: progress restored, switches written, music started.
        for (const char *key : { "sound", "music", "haptic" })
            QVERIFY(w.store().boolValue(QLatin1String(key)));
        QVERIFY(!w.quiet.log->entries.filter(QStringLiteral("soundtrack")).isEmpty());
        QCOMPARE(w.manager.achievedLevel(), 1);
        w.clock->advance(1.0);
        QVERIFY(w.menu->isBackgroundShown());

        QVERIFY(w.tap(QStringLiteral("versusAIButton")));
        w.clock->advance(0.5);
        QVERIFY(w.menu->showVideoPlayer());
        QVERIFY(w.shows(QStringLiteral("storyVideo")));
        w.menu->storyVideoEnded(); // the video's own end
        QTRY_VERIFY(w.shows(QStringLiteral("pagerFace")));
        w.clock->advance(1.0);
        QVERIFY(!w.menu->showVideoPlayer());

        // Four dots, only the selected one large; a dot selects its page.
        QCOMPARE(w.taps.item(QStringLiteral("pageDot1"))->childItems().first()->width(), 32.0);
        QCOMPARE(w.taps.item(QStringLiteral("pageDot2"))->childItems().first()->width(), 8.0);
        QVERIFY(!w.shows(QStringLiteral("continueTexts")));
        QVERIFY(w.tap(QStringLiteral("pageDot4")));
        QCOMPARE(w.menu->selectedMap(), 4);
        QVERIFY(w.shows(QStringLiteral("continueTexts")));

        QVERIFY(w.tap(QStringLiteral("backButton")));
        QTRY_VERIFY(w.shows(QStringLiteral("menuColumn")) && !w.shows(QStringLiteral("pagerFace")));
        QVERIFY(w.tap(QStringLiteral("versusAIButton")));
        w.clock->advance(0.5);
        QVERIFY(!w.menu->showVideoPlayer());
        QTRY_VERIFY(w.shows(QStringLiteral("pagerFace")));
    }

    void infoPanelAndListButtons()
    {
        MenuWindow w;
        QVERIFY(w.window && w.menu);
        QVERIFY(w.tap(QStringLiteral("infoButton")));
        QVERIFY(w.menu->showCreditScreen());
        QTRY_COMPARE(w.taps.item(QStringLiteral("infoPanel"))->scale(), 1.0); // the panel's spring
        QVERIFY(w.tap(QStringLiteral("rateUsButton")));
        QCOMPARE(w.rating.requests(), 1);

        QVERIFY(w.tap(QStringLiteral("resetGameButton")));
        QVERIFY(w.shows(QStringLiteral("resetAlert")));
        QVERIFY(w.tap(QStringLiteral("resetCancelButton")));
        QVERIFY(!w.shows(QStringLiteral("resetAlert")));
        QVERIFY(w.menu->showCreditScreen());
        QVERIFY(w.tap(QStringLiteral("resetGameButton")));
        QVERIFY(w.tap(QStringLiteral("resetConfirmButton")));
        QVERIFY(!w.shows(QStringLiteral("resetAlert")));
        QVERIFY(!w.menu->showCreditScreen());
        QCOMPARE(w.store().integerValue(QStringLiteral("achievedLevel")), 1);
        QVERIFY(!w.store().boolValue(QStringLiteral("hasLaunchedBefore")));

        QVERIFY(w.tap(QStringLiteral("infoButton")));
        QTRY_COMPARE(w.taps.item(QStringLiteral("infoPanel"))->scale(), 1.0);
        QVERIFY(w.tap(QStringLiteral("howToPlayButton")));
        QCOMPARE(w.manager.path().size(), 1);
        QVERIFY(!w.manager.path().first().value<PathEntry>().storyMode());
        Navigation::goHome(w.manager);

        // A tap on the backdrop closes the panel.
        QVERIFY(w.menu->showCreditScreen());
        QTest::mouseClick(w.window, Qt::LeftButton, {}, QPoint(20, w.window->height() - 20));
        QVERIFY(!w.menu->showCreditScreen());
    }

    void heartsLanguageAndOnline()
    {
        MenuWindow w;
        QVERIFY(w.window && w.menu);
        QVERIFY(w.tap(QStringLiteral("heartBadge")));
        QVERIFY(w.shows(QStringLiteral("heartsBackdrop")));
        QTest::mouseClick(w.window, Qt::LeftButton, {}, QPoint(20, w.window->height() - 20));
        QVERIFY(!w.menu->showHeartAlert());

        const QStringList order { "tr", "de", "fr", "es", "zh-Hans", "en" };
        QSet<QString> titles;
        for (const QString &code : order) {
            QVERIFY(w.tap(QStringLiteral("languageButton")));
            QCOMPARE(w.language.currentLanguage(), code);
            QCOMPARE(w.menu->showLevelMap(), false);
            titles.insert(w.textOf(QStringLiteral("onlineBattleButton")));
        }
        QCOMPARE(titles.size(), 6); // every language has its own words

        QVERIFY(w.tap(QStringLiteral("onlineBattleButton")));
        QVERIFY(w.manager.isMatchmakingPresented());
        QVERIFY(w.manager.path().isEmpty());
    }
};

QTEST_MAIN(MenuViewTest)
#include "tst_menuview.moc"
