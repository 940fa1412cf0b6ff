// The application's real window on a virtual X server, put away and brought back the ways a
// desktop does it: minimised, hidden, or unmapped behind the application's back (as a desktop does
// when it switches workspaces). A level game pauses and opens its pause card, and stays paused
// when the window returns until the player closes the card. An online game opens its card but
// runs on, as the peer's does; after 3 s away the peer is told, whose screen shows the disconnect
// alert; back within 3 s, the peer hears nothing. Only the window system moves the window; the
// clock is the fake one.
#include "OnlinePhones.h"

#include <QGuiApplication>
#include <QWindow>

#include <utility>

#include <xcb/xcb.h>

namespace {

enum class Way { minimise, hide, unmap };

xcb_connection_t *xcbConnection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

void putAway(QWindow *window, Way way)
{
    switch (way) {
    case Way::minimise:
        window->showMinimized();
        break;
    case Way::hide:
        window->hide();
        break;
    case Way::unmap:
        xcb_unmap_window(xcbConnection(), xcb_window_t(window->winId()));
        xcb_flush(xcbConnection());
        break;
    }
}

void bringBack(QWindow *window, Way way)
{
    switch (way) {
    case Way::minimise:
        window->showNormal();
        break;
    case Way::hide:
        window->show();
        break;
    case Way::unmap:
        xcb_map_window(xcbConnection(), xcb_window_t(window->winId()));
        xcb_flush(xcbConnection());
        break;
    }
}

// The window system answers in real time; the game's clock does not move meanwhile.
bool windowSystemSettles(const std::function<bool()> &done)
{
    return QTest::qWaitFor(done, 3000);
}

} // namespace

Q_DECLARE_METATYPE(Way)

class WindowPutAwayTest : public QObject
{
    Q_OBJECT

    static void ways()
    {
        QTest::addColumn<Way>("way");
        QTest::newRow("minimised") << Way::minimise;
        QTest::newRow("hidden") << Way::hide;
        QTest::newRow("unmapped by the desktop") << Way::unmap;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !xcbConnection())
            QSKIP("needs an X server (the build runs this test under Xvfb)");
    }

    void levelGamePausesAndWaitsForThePlayer_data() { ways(); }
    void levelGamePausesAndWaitsForThePlayer()
    {
        QFETCH(Way, way);
        Phones phones;
        AppDevice &phone = phones.red;
        QVERIFY(phone.start());
        Navigation::openLevel(phone.manager, rawValue(GameLevel::level1_1));
        QVERIFY(phones.until([&] { return phone.pushed() == 1; }));
        ScreenTaps screen = phone.screen();
        QVERIFY(screen.game);
        phones.clock->advance(2.3); // past the countdown
        int remaining = phone.manager.remainingTime();
        phones.run(1.0);
        QVERIFY(!phone.manager.isPaused());
        QCOMPARE(phone.manager.remainingTime(), --remaining);

        // Another window taking the focus leaves the game running: two windows side by side.
        QWindow other;
        other.resize(100, 100);
        other.show();
        other.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        phones.run(1.0);
        QVERIFY(!phone.activity.isInBackground());
        QVERIFY(!phone.manager.isPaused());
        QCOMPARE(phone.manager.remainingTime(), --remaining);
        other.hide();

        putAway(phone.window, way);
        QVERIFY(windowSystemSettles([&] { return phone.manager.isPaused(); }));
        QVERIFY(screen.game->showPauseMenu());
        phones.run(5.0);
        QCOMPARE(phone.manager.remainingTime(), remaining);

        bringBack(phone.window, way);
        QVERIFY(windowSystemSettles([&] { return !phone.activity.isInBackground(); }));
        QVERIFY(QTest::qWaitForWindowExposed(phone.window));
        phones.frames.step(600);
        QVERIFY(screen.item("pauseCard"));
        QVERIFY(phone.manager.isPaused());
        phones.run(2.0);
        QCOMPARE(phone.manager.remainingTime(), remaining);

        // The player closes the card with a tap on the dimmed screen below it, and time runs again.
        QTest::mouseClick(phone.window, Qt::LeftButton, {},
            QPoint(phone.window->width() / 2, phone.window->height() - 30));
        QVERIFY(!screen.game->showPauseMenu());
        QVERIFY(!phone.manager.isPaused());
        phones.run(1.0);
        QCOMPARE(phone.manager.remainingTime(), remaining - 1);
    }

    // A second away online: the card opens, the clock runs on, and once the card is closed the two
    // sides go on passing turns in step, never both believing it is their own turn.
    void onlineClocksRunOnAfterAShortAbsence_data() { ways(); }
    void onlineClocksRunOnAfterAShortAbsence()
    {
        QFETCH(Way, way);
        Phones phones;
        phones.startGame();
        if (QTest::currentTestFailed())
            return;
        AppDevice &red = phones.red;
        AppDevice &blue = phones.blue;

        const int before = red.manager.remainingTime();
        putAway(red.window, way);
        QVERIFY(windowSystemSettles([&] { return red.activity.isInBackground(); }));
        QVERIFY(phones.redScreen.game->showPauseMenu());
        QVERIFY(!red.manager.isPaused());
        phones.run(1.0);
        bringBack(red.window, way);
        QVERIFY(windowSystemSettles([&] { return !red.activity.isInBackground(); }));
        QVERIFY(QTest::qWaitForWindowExposed(red.window));
        QCOMPARE(red.manager.remainingTime(), before - 1);
        phones.frames.step(600);
        QTest::mouseClick(red.window, Qt::LeftButton, {}, QPoint(red.window->width() / 2, red.window->height() - 30));
        QVERIFY(!phones.redScreen.game->showPauseMenu());

        // Forty seconds of turns running out, watched every hundredth of a second.
        int redTicks = 0, blueTicks = 0;
        QObject::connect(&red.manager, &GameCenterManager::remainingTimeChanged, &red.manager, [&] { ++redTicks; });
        QObject::connect(&blue.manager, &GameCenterManager::remainingTimeChanged, &blue.manager, [&] { ++blueTicks; });
        bool bothToMove = false;
        int redTurns = 0;
        bool redWasPlaying = red.manager.currentlyPlaying();
        phones.until(
            [&] {
                bothToMove = bothToMove || phones.bothToMove();
                if (red.manager.currentlyPlaying() != std::exchange(redWasPlaying, red.manager.currentlyPlaying()))
                    ++redTurns;
                return false;
            },
            40);
        QVERIFY(!bothToMove);
        QVERIFY(redTicks >= 35 && blueTicks >= 35);
        QVERIFY(redTurns >= 2);
        QVERIFY(phones.agreeOnTheTurn());
        QVERIFY(!blue.manager.connectionLost());
    }

    void onlinePeerHearsAfterThreeSecondsAway_data() { ways(); }
    void onlinePeerHearsAfterThreeSecondsAway()
    {
        QFETCH(Way, way);
        Phones phones;
        phones.startGame();
        if (QTest::currentTestFailed())
            return;
        AppDevice &red = phones.red;
        AppDevice &blue = phones.blue;

        // Away for less than three seconds: the screen pauses, the peer hears nothing.
        putAway(red.window, way);
        QVERIFY(windowSystemSettles([&] { return red.activity.isInBackground(); }));
        QVERIFY(phones.redScreen.game->showPauseMenu());
        QVERIFY(red.manager.isBackgroundTimerPending());
        phones.run(2.5);
        bringBack(red.window, way);
        QVERIFY(windowSystemSettles([&] { return !red.activity.isInBackground(); }));
        QVERIFY(!red.manager.isBackgroundTimerPending());
        phones.run(5.0);
        QVERIFY(!blue.manager.connectionLost());
        QVERIFY(!phones.blueScreen.game->showAlert());

        // Away for three seconds: one background notice, and the peer's alert.
        putAway(red.window, way);
        QVERIFY(windowSystemSettles([&] { return red.activity.isInBackground(); }));
        const double left = phones.clock->now();
        QVERIFY(phones.until([&] { return phones.blueScreen.game->showAlert(); }, 5.0));
        QVERIFY(phones.clock->now() - left > 2.99); // the clock moves in hundredths
        QVERIFY(blue.manager.connectionLost());
        phones.frames.step(600);
        QVERIFY(phones.blueScreen.item("alertOk"));

        bringBack(red.window, way);
        QVERIFY(windowSystemSettles([&] { return !red.activity.isInBackground(); }));
        QVERIFY(!red.manager.isBackgroundTimerPending());
    }
};

QTEST_MAIN(WindowPutAwayTest)
#include "tst_windowputaway.moc"
