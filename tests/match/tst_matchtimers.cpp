/*
 * Tests the two timers that GameCenterManager runs: the turn timer and the background timer. The
 * turn timer takes one second off the remaining time on each tick, and only in some game types and
 * states. The background timer fires after three seconds away and, if a match is set, sends that
 * match a background notice. Each test takes hold of time through ScopedFakeScheduler and advances
 * it explicitly. ApplicationActivity feeds in application state and window facts, FakeMatch's sent
 * and modes lists record what went out, and ConsoleCapture collects the printed lines, so every
 * effect can be checked without real waiting.
 */
#include "MatchFakes.h"
#include "match/GameCenterManager.h"
#include "platform/ApplicationActivity.h"
#include "protocol/MessageCodec.h"
#include "support/ConsoleCapture.h"
#include "support/FakeScheduler.h"

#include <QTest>

// GameType and WindowFacts must be registered metatypes before QTest::addColumn can take them as
// data columns.
Q_DECLARE_METATYPE(GameType)
Q_DECLARE_METATYPE(ApplicationActivity::WindowFacts)

class MatchTimersTest : public QObject
{
    Q_OBJECT

private slots:
    // A fresh manager starts with no match and an empty path, at level 0 of bundle 1 with achieved
    // level 1, and a match request already prepared.
    void newObjectStartsAsTheShellExpects()
    {
        GameCenterManager manager(CellState::player1);
        QVERIFY(manager.isCountDownVisible());
        QCOMPARE(manager.remainingTime(), 15);
        QCOMPARE(manager.currentPlayer(), CellState::player1);
        QVERIFY(manager.path().isEmpty());
        QVERIFY(!manager.match());
        QVERIFY(!manager.isMatched());
        QCOMPARE(manager.achievedLevel(), 1);
        QCOMPARE(manager.currentBundle(), 1);
        QCOMPARE(manager.currentLevel(), 0);
        QVERIFY(manager.matchRequest().has_value());
    }

    // Each row starts the timer from `start` and reads it after three ticks. For example, "ai
    // running" goes 15→14→13→12. "ai stops at zero" goes 2→1→0 and then holds at 0 rather than
    // going negative. Quitting stops only the multiplayer count. One-device and tutorial games
    // never count.
    void turnTimerCountsOnlyWhenTheGameRuns_data()
    {
        QTest::addColumn<GameType>("type");
        QTest::addColumn<bool>("countDown");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("quit");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("afterThreeTicks");

        QTest::newRow("ai running") << GameType::ai << false << false << false << 15 << 12;
        QTest::newRow("ai during countdown") << GameType::ai << true << false << false << 15 << 15;
        QTest::newRow("ai paused") << GameType::ai << false << true << false << 15 << 15;
        QTest::newRow("ai keeps counting after quitting")
            << GameType::ai << false << false << true << 15 << 12;
        QTest::newRow("ai stops at zero") << GameType::ai << false << false << false << 2 << 0;
        QTest::newRow("ai at zero stays") << GameType::ai << false << false << false << 0 << 0;
        QTest::newRow("online running") << GameType::multiplayer << false << false << false << 15 << 12;
        QTest::newRow("online during countdown")
            << GameType::multiplayer << true << false << false << 15 << 15;
        QTest::newRow("online paused") << GameType::multiplayer << false << true << false << 15 << 15;
        QTest::newRow("online after quitting") << GameType::multiplayer << false << false << true << 15 << 15;
        QTest::newRow("online stops at zero") << GameType::multiplayer << false << false << false << 1 << 0;
        QTest::newRow("one device") << GameType::oneVone << false << false << false << 15 << 15;
        QTest::newRow("tutorial") << GameType::tutorial << false << false << false << 15 << 15;
    }

    void turnTimerCountsOnlyWhenTheGameRuns()
    {
        QFETCH(GameType, type);
        QFETCH(bool, countDown);
        QFETCH(bool, paused);
        QFETCH(bool, quit);
        QFETCH(int, start);
        QFETCH(int, afterThreeTicks);

        // The fake clock lives for this scope, so no timer outlives the test or sees real time.
        ScopedFakeScheduler clock;
        GameCenterManager manager(CellState::player1);
        manager.setIsCountDownVisible(countDown);
        manager.setIsPaused(paused);
        manager.setIsQuitGame(quit);
        manager.setRemainingTime(start);
        manager.startTurnTimer(type);
        // 0.99 s and then 2.01 s add up to exactly 3.00 s. This lands on the third tick without
        // passing it, and the first check also proves that nothing ticks at the start itself.
        clock->advance(0.99);
        QCOMPARE(manager.remainingTime(), start); // the first tick comes a second after the start
        clock->advance(2.01);
        QCOMPARE(manager.remainingTime(), afterThreeTicks);
    }

    // With quit set, an ai timer would count and a multiplayer one would not. Seeing 15 after 3 s
    // therefore proves that the second start replaced the first timer rather than adding to it.
    void restartingTheTurnTimerLeavesOneTimerForTheNewType()
    {
        ScopedFakeScheduler clock;
        GameCenterManager manager(CellState::player1);
        manager.setIsCountDownVisible(false);
        manager.setIsQuitGame(true);
        manager.startTurnTimer(GameType::ai);
        manager.startTurnTimer(GameType::multiplayer);
        // Exactly one scheduled entry means the earlier ai timer was cancelled.
        QCOMPARE(clock->pendingCount(), 1);
        clock->advance(3);
        QCOMPARE(manager.remainingTime(), 15); // the online rule applies: quitting stops it

        // Going back to ai under the same quit flag counts again, 15→12, still with a single
        // pending timer.
        manager.startTurnTimer(GameType::ai);
        clock->advance(3);
        QCOMPARE(manager.remainingTime(), 12);
        QCOMPARE(clock->pendingCount(), 1);
    }

    // The threshold is inclusive: 2.9 s away sends nothing, 3.0 s sends one notice, and a longer
    // absence still sends only one. Without a match, nothing is sent at all.
    void backgroundNoticeNeedsThreeSecondsAwayAndAMatch_data()
    {
        QTest::addColumn<bool>("withMatch");
        QTest::addColumn<double>("secondsAway");
        QTest::addColumn<int>("notices");

        QTest::newRow("match, back in time") << true << 2.9 << 0;
        QTest::newRow("match, three seconds") << true << 3.0 << 1;
        QTest::newRow("match, long away") << true << 60.0 << 1;
        QTest::newRow("no match") << false << 60.0 << 0;
    }

    void backgroundNoticeNeedsThreeSecondsAwayAndAMatch()
    {
        QFETCH(bool, withMatch);
        QFETCH(double, secondsAway);
        QFETCH(int, notices);

        // The activity source must be attached before the state changes, or the manager never
        // hears about the suspension.
        ScopedFakeScheduler clock;
        GameCenterManager manager(CellState::player1);
        ApplicationActivity activity;
        manager.setActivity(&activity);
        // The match object exists even in the no-match row, so its empty sent list can show that
        // nothing was sent.
        auto match = std::make_shared<FakeMatch>();
        if (withMatch) {
            manager.setMatch(match);
            manager.setCurrentPlayer(CellState::player2);
        }
        activity.setApplicationState(Qt::ApplicationSuspended);
        clock->advance(secondsAway);
        activity.setApplicationState(Qt::ApplicationActive);
        // The extra 10 s after returning shows that coming back neither sends a late notice nor
        // leaves a second one scheduled.
        clock->advance(10);
        QCOMPARE(match->sent.size(), notices);
        if (notices) {
            std::string error;
            // The payload is decoded and compared as a message rather than as text. It must carry
            // the current player set above and the manager's own priority, and it must go out in
            // reliable mode.
            const auto notice = decodeMessage(match->sent.first().toStdString(), &error);
            QVERIFY(notice);
            QCOMPARE(*notice, backgroundNotice(false, CellState::player2, manager.priority()));
            QCOMPARE(match->modes.first(), gameservice::DataMode::reliable);
        }
    }

    // Two separate absences of 5 s each must give two notices, not one shared notice. After the
    // second return no background timer may remain pending.
    void everyResignationSendsItsOwnNotice()
    {
        ScopedFakeScheduler clock;
        GameCenterManager manager(CellState::player1);
        auto match = std::make_shared<FakeMatch>();
        manager.setMatch(match);
        for (int i = 0; i < 2; ++i) {
            manager.appWillResignActive();
            clock->advance(5);
            manager.appDidBecomeActive();
        }
        QCOMPARE(match->sent.size(), 2);
        QVERIFY(!manager.isBackgroundTimerPending());
    }

    // The main window put away and shown again, as the activity source reports it: the same timer
    // as a suspended application, and focus going elsewhere is not away.
    void windowPutAwayRunsTheBackgroundTimer_data()
    {
        using Facts = ApplicationActivity::WindowFacts;
        // Each row gives the application state and the window facts to switch to, and whether the
        // background timer should then be pending.
        QTest::addColumn<Qt::ApplicationState>("state");
        QTest::addColumn<Facts>("window");
        QTest::addColumn<bool>("pending");
        QTest::newRow("on screen, focus elsewhere") << Qt::ApplicationInactive << Facts { true, false, true } << false;
        QTest::newRow("minimised") << Qt::ApplicationInactive << Facts { true, true, false } << true;
        QTest::newRow("hidden") << Qt::ApplicationInactive << Facts { false, false, false } << true;
        QTest::newRow("unexposed") << Qt::ApplicationActive << Facts { true, false, false } << true;
    }

    void windowPutAwayRunsTheBackgroundTimer()
    {
        QFETCH(Qt::ApplicationState, state);
        QFETCH(ApplicationActivity::WindowFacts, window);
        QFETCH(bool, pending);
        ScopedFakeScheduler clock;
        GameCenterManager manager(CellState::player1);
        ApplicationActivity activity;
        manager.setActivity(&activity);
        // The window is first set to the on-screen facts, so each row's facts arrive as a change
        // from a visible window.
        activity.setWindowFacts(ApplicationActivity::WindowFacts { true, false, true });
        activity.setApplicationState(state);
        activity.setWindowFacts(window);
        QCOMPARE(manager.isBackgroundTimerPending(), pending);
        // Putting the window back on screen must cancel whatever timer the change started.
        activity.setWindowFacts(ApplicationActivity::WindowFacts { true, false, true });
        QVERIFY(!manager.isBackgroundTimerPending());
    }

    // A failing send is reported once, when the background timer fires at 3 s.
    void failedBackgroundSendPrintsItsLine()
    {
        ScopedFakeScheduler clock;
        ConsoleCapture console;
        GameCenterManager manager(CellState::player1);
        auto match = std::make_shared<FakeMatch>();
        manager.setMatch(match);
        match->failSends = true;
        manager.appWillResignActive();
        clock->advance(3);
        // The whole printed line is compared, so the prefix and the error text must keep their
        // exact wording and spacing.
        QCOMPARE(
            console.lines(), QStringList { "Failed to send background message:  The connection is gone." });
    }
};

QTEST_MAIN(MatchTimersTest)
#include "tst_matchtimers.moc"
