/*
 * Runs the shared online game scenarios with both players in one process on a hub, where time is a
 * fake clock moved only by the waits. The whole-game test checks that the game-over state arrives
 * exactly 1.0 s after the last move. The other test plays one move, then either cuts Bob off or
 * destroys his service, and checks that Ada notices within 0.1 s and can leave the match.
 */
#include "OnlineGame.h"

#include "support/ConsoleCapture.h"
#include "support/FakeScheduler.h"
#include "support/InProcessGameService.h"
#include "support/QmlWarnings.h"

using namespace online;

namespace {

// Two copies of the game joined in process. Time moves only when a wait moves the fake clock, in
// small steps, running the main thread's queued work between them.
struct World
{
    World()
    {
        ada = std::make_unique<InProcessGameService>(&hub, QStringLiteral("Ada"));
        bob = std::make_unique<InProcessGameService>(&hub, QStringLiteral("Bob"));
        // The services are built before the devices, because each Device keeps a raw pointer to
        // its service.
        a = std::make_unique<Device>(ada.get());
        b = std::make_unique<Device>(bob.get());
    }

    void settle()
    {
        QCoreApplication::processEvents();
        // Two rounds of event processing, so work queued while handling the first round also runs,
        // such as HandledCounter's count queued behind the match state.
        QCoreApplication::processEvents();
    }

    ScopedFakeScheduler clock;
    InProcessHub hub;
    std::unique_ptr<InProcessGameService> ada;
    std::unique_ptr<InProcessGameService> bob;
    std::unique_ptr<Device> a;
    std::unique_ptr<Device> b;
    Wait wait = [this](const std::function<bool()> &done, double seconds) {
        // Steps of 0.01 s; queued work runs and done() is checked before each step, and once more
        // after the last one.
        for (double t = 0; t <= seconds; t += 0.01) {
            settle();
            if (done())
                return true;
            clock->advance(0.01);
        }
        return done();
    };
};

} // namespace

class OnlineInProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void aWholeGameKeepsBothBoardsTheSame_data() { addRollRows(); }

    void aWholeGameKeepsBothBoardsTheSame()
    {
        QFETCH(bool, tie);
        ConsoleCapture console;
        World w;
        Device *receiver = nullptr;
        playWholeGame(*w.a, *w.b, w.wait, tie, receiver);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(receiver);

        // Exactly 1.0 s after the last move was handled.
        QVERIFY(!receiver->manager.isGameOver());
        // 0.99 s plus settled events is still short of the 1.0 s delay; the next 0.02 s passes it,
        // and advancing the clock alone ends the game.
        w.clock->advance(0.99);
        w.settle();
        QVERIFY(!receiver->manager.isGameOver());
        w.clock->advance(0.02);
        QVERIFY(receiver->manager.isGameOver());
        checkQuietConsole(console.lines(), tie);
    }

    void losingOneSideIsReportedToTheOther_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("cut off") << false;
        QTest::newRow("service destroyed") << true;
    }

    void losingOneSideIsReportedToTheOther()
    {
        QFETCH(bool, destroy);
        ConsoleCapture console;
        World w;
        Device &a = *w.a;
        Device &b = *w.b;
        matchAndAssignSides(a, b, w.wait);
        if (QTest::currentTestFailed())
            return;
        bool over = false;
        playLocalMove(toMove(a, b), a.manager.currentlyPlaying() ? b : a, w.wait, over);
        if (QTest::currentTestFailed())
            return;

        if (destroy)
            w.bob.reset();
        else
            w.hub.cut(w.bob.get());
        QVERIFY(w.wait([&] { return a.manager.connectionLost(); }, 0.1));
        QVERIFY(console.lines().contains(QStringLiteral("Bob disconnected")));
        // Only a cut Bob still has a working service to report the loss, so his side is checked
        // only then.
        if (!destroy)
            QVERIFY(w.wait([&] { return b.manager.connectionLost(); }, 0.1));

        a.manager.leaveMatch();
        QVERIFY(w.wait([&] { return a.manager.path().isEmpty() && !a.manager.isMatched(); }, 0.1));
    }
};

VELLMOOR_QML_TEST_MAIN(OnlineInProcessTest)
#include "tst_online_inprocess.moc"
