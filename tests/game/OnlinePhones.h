#pragma once

#include "AppDevice.h"
#include "QuietFeedback.h"
#include "navigation/Destination.h"
#include "platform/Scheduler.h"
#include "platform/SettingsStore.h"
#include "support/FakeScheduler.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Two phones joined in process. Time moves only when the test moves the fake clock, in small steps
// with the main thread's queued work run between them, as a network and the screens would see it.
struct Phones
{
    Phones() { SettingsStore::useFile(dir.filePath(QStringLiteral("settings.ini"))); }
    ~Phones() { SettingsStore::useFile({}); }

    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Runs until `done` holds or `seconds` have passed; reports whether it holds.
    bool until(const std::function<bool()> &done, double seconds = 5)
    {
        for (double t = 0; t <= seconds; t += 0.01) {
            settle();
            if (done())
                return true;
            clock->advance(0.01);
        }
        settle();
        return done();
    }

    // Both copies start, sign in from their root windows, and find each other through their sheets.
    // Red has the higher priority and moves first.
    void matchFromTheRoot()
    {
        for (AppDevice *phone : { &red, &blue }) {
            QVERIFY(phone->start());
            // The online entry started the sign-in.
            QVERIFY(until([phone] { return phone->manager.isUserAuthenticated(); }));
            QCOMPARE(phone->pushed(), 0);
        }
        for (AppDevice *phone : { &red, &blue }) {
            QVERIFY(phone->tap(QStringLiteral("onlineBattleButton")));
            QVERIFY(phone->manager.isMatchmakingPresented());
            QVERIFY(phone->shows(QStringLiteral("cancelButton"))); // the sheet is up
        }
        QVERIFY(until([this] { return red.pushed() == 1 && blue.pushed() == 1; }));
        for (AppDevice *phone : { &red, &blue }) {
            QVERIFY(!phone->manager.isMatchmakingPresented());
            QVERIFY(!phone->shows(QStringLiteral("cancelButton")));
            // The sheet's random value, then the online game.
            const QVariantList path = phone->manager.path();
            QCOMPARE(path.size(), 2);
            QVERIFY(path[0].toInt() >= 100 && path[0].toInt() <= 10000);
            QCOMPARE(path[1].value<PathEntry>().gameType(), GameType::multiplayer);
            QVERIFY(phone->screen().game);
            QCOMPARE(phone->screen().board()->rows(), 8);
            QCOMPARE(phone->screen().board()->cols(), 5);
        }
        QVERIFY(until([this] {
            return red.manager.currentPlayer() == CellState::player1
                && blue.manager.currentPlayer() == CellState::player2;
        }));
        QVERIFY(red.manager.currentlyPlaying());
        QVERIFY(blue.manager.otherPlayerPlaying());
    }

    // Both believe it is their own turn: both could move, and the boards would part.
    bool bothToMove() const { return red.manager.currentlyPlaying() && blue.manager.currentlyPlaying(); }

    // Exactly one side is to move, as both see it.
    bool agreeOnTheTurn() const
    {
        return red.manager.currentlyPlaying() != blue.manager.currentlyPlaying()
            && red.manager.otherPlayerPlaying() == !red.manager.currentlyPlaying()
            && blue.manager.otherPlayerPlaying() == !blue.manager.currentlyPlaying();
    }

    // Lets `seconds` pass.
    void run(double seconds)
    {
        until([] { return false; }, seconds);
    }

    // Matched from the root and past the start countdown, with both game screens at hand.
    void startGame()
    {
        matchFromTheRoot();
        if (QTest::currentTestFailed())
            return;
        redScreen = red.screen();
        blueScreen = blue.screen();
        clock->advance(2.3);
        settle();
    }

    // Back at the root with no match, the online button showing again.
    static bool isHome(const AppDevice &phone)
    {
        return phone.pushed() == 0 && phone.manager.path().isEmpty() && !phone.manager.isMatched()
            && phone.shows(QStringLiteral("onlineBattleButton"));
    }

    SteppedAnimationDriver frames;
    QTemporaryDir dir;
    QuietFeedback quiet;
    ScopedFakeScheduler clock;
    gameservice::InProcessHub hub;
    AppDevice red { hub, QStringLiteral("Annabelle-Marie"), 9000 };
    AppDevice blue { hub, QStringLiteral("Bo"), 120 };
    ScreenTaps redScreen;
    ScreenTaps blueScreen;
};
