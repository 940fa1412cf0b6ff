// Two game screens of an online game, each with its own match state, joined by a pair of linked
// matches, played to the end by taps on both windows.
#include "GameFixture.h"
#include "ScreenDriver.h"
#include "game/ResultOverlay.h"

#include <QTest>

namespace {
const QSize phone(390, 844);

void deliver()
{
    // One turn hands the data over, the next lets the match state handle it.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// One side of a two-player match inside the test: data sent here arrives at the peer's delegate.
class LinkedMatch : public gameservice::Match
{
public:
    LinkedMatch(gameservice::Player self, gameservice::Player opponent)
        : m_self(std::move(self))
        , m_opponent(std::move(opponent))
    { }

    QList<gameservice::Player> players() const override { return { m_opponent }; }
    void setDelegate(gameservice::MatchDelegate *delegate) override { m_delegate = delegate; }
    bool sendDataToAllPlayers(const QByteArray &data, gameservice::DataMode, gameservice::Error *) override
    {
        ++sent;
        // Delivered on a later turn, as a network would, so both sides can be set up first.
        QMetaObject::invokeMethod(
            qApp,
            [target = peer, data, from = m_self] {
                if (target && target->m_delegate)
                    target->m_delegate->matchDidReceiveData(target, data, from);
            },
            Qt::QueuedConnection);
        return true;
    }

    LinkedMatch *peer = nullptr;
    int sent = 0;

private:
    gameservice::Player m_self;
    gameservice::Player m_opponent;
    gameservice::MatchDelegate *m_delegate = nullptr;
};

struct OnlinePair
{
    OnlinePair()
    {
        SettingsStore::useFile(dir.filePath(QStringLiteral("settings.ini")));
        red.setPriorityRoll([] { return 9000; });
        blue.setPriorityRoll([] { return 120; });
        redMatch->peer = blueMatch.get();
        blueMatch->peer = redMatch.get();
        red.startMatch(redMatch);
        blue.startMatch(blueMatch);
        deliver(); // the opening messages
    }
    ~OnlinePair() { SettingsStore::useFile({}); }

    QTemporaryDir dir;
    QuietFeedback quiet;
    ScopedFakeScheduler clock;
    GameCenterManager red { CellState::player1 };
    GameCenterManager blue { CellState::player1 };
    std::shared_ptr<LinkedMatch> redMatch = std::make_shared<LinkedMatch>(
        gameservice::Player { "a", "Annabelle-Marie" }, gameservice::Player { "b", "Bo" });
    std::shared_ptr<LinkedMatch> blueMatch = std::make_shared<LinkedMatch>(
        gameservice::Player { "b", "Bo" }, gameservice::Player { "a", "Annabelle-Marie" });
};
} // namespace

class OnlineGameTest : public QObject
{
    Q_OBJECT

private slots:
    void twoScreensPlayToTheEnd()
    {
        OnlinePair pair;
        QCOMPARE(pair.red.currentPlayer(), CellState::player1);
        QVERIFY(pair.red.currentlyPlaying());
        QCOMPARE(pair.blue.currentPlayer(), CellState::player2);
        QVERIFY(pair.blue.otherPlayerPlaying());

        SteppedAnimationDriver frames;
        ScreenDriver redScreen(pair.red, phone, identity(GameType::multiplayer), 8, 5);
        ScreenDriver blueScreen(pair.blue, phone, identity(GameType::multiplayer), 8, 5);
        QVERIFY2(redScreen.game && blueScreen.game, qPrintable(redScreen.errors()));
        // Each screen names the opponent on the opponent's side, cut to eight characters.
        QCOMPARE(blueScreen.game->redName(), QString("Annabell"));
        QCOMPARE(redScreen.game->blueName(), QString("Bo"));
        pair.clock->advance(2.3);

        // Blue cannot move out of turn.
        blueScreen.tapCell(0, 4);
        QCOMPARE(blueScreen.game->input()->selectedRow(), -1);

        for (int turn = 0; turn < 300 && !(redScreen.game->showWinMenu() && blueScreen.game->showWinMenu());
             ++turn) {
            if (pair.red.currentlyPlaying()) {
                redScreen.play(*winningline::bestMove(redScreen.board()->state().position(), 1));
            } else {
                QVERIFY(pair.blue.currentlyPlaying());
                blueScreen.play(
                    winningline::computerCandidates(blueScreen.board()->state().position()).front());
            }
            deliver(); // the move reaches the other side
            QCOMPARE(redScreen.board()->state().position(), blueScreen.board()->state().position());
            if (!redScreen.board()->gameOver()) // the last move passes the turn on one side only
                QCOMPARE(pair.red.currentlyPlaying(), !pair.blue.currentlyPlaying());
        }
        QVERIFY(redScreen.game->showWinMenu());
        QVERIFY(blueScreen.game->showWinMenu());
        QCOMPARE(redScreen.game->winner(), blueScreen.game->winner());

        pair.clock->advance(1.0);
        QCoreApplication::processEvents();
        frames.step(600);
        QVERIFY(pair.red.isGameOver());
        QVERIFY(pair.blue.isGameOver());
        for (ScreenDriver *screen : { &redScreen, &blueScreen }) {
            QVERIFY(screen->item("resultLabel"));
            QVERIFY(screen->item("resultButton_iconHome"));
            QVERIFY(!screen->item("resultButton_iconReplay"));
            QVERIFY(!screen->item("continueButton"));
        }

        pair.red.setPath({ QVariantMap { { "page", "game" } } });
        QVERIFY(redScreen.tap("resultButton_iconHome"));
        QVERIFY(!redScreen.game->showWinMenu());
        pair.clock->advance(0.5);
        QCoreApplication::processEvents();
        QVERIFY(!pair.red.isMatched());
        QVERIFY(pair.red.path().isEmpty());
    }

    void eachSidePassesOnItsOwnClock()
    {
        OnlinePair pair;
        ScreenDriver redScreen(pair.red, phone, identity(GameType::multiplayer), 8, 5);
        ScreenDriver blueScreen(pair.blue, phone, identity(GameType::multiplayer), 8, 5);
        QVERIFY2(redScreen.game && blueScreen.game, qPrintable(redScreen.errors()));
        pair.clock->advance(2.3);
        const int sentBefore = pair.redMatch->sent;
        QCOMPARE(redScreen.item("timeBar")->property("fill").toInt(), 1);
        pair.clock->advance(15.0);
        deliver();
        QVERIFY(!pair.red.currentlyPlaying());
        QVERIFY(pair.blue.currentlyPlaying());
        QCOMPARE(pair.redMatch->sent, sentBefore + 1); // the pass
        QCOMPARE(pair.red.remainingTime(), 15);
        QCOMPARE(redScreen.item("timeBar")->property("fill").toInt(), 2);
        QCOMPARE(blueScreen.item("timeBar")->property("fill").toInt(), 2);
        // Opening the pause card online leaves the game running.
        redScreen.game->togglePause();
        QVERIFY(redScreen.game->showPauseMenu());
        QVERIFY(!pair.red.isPaused());
        redScreen.game->closePauseCard();
        QVERIFY(!pair.red.isPaused());
    }

    void aDisconnectShowsTheAlert()
    {
        OnlinePair pair;
        ScreenDriver redScreen(pair.red, phone, identity(GameType::multiplayer), 8, 5);
        QVERIFY2(redScreen.game, qPrintable(redScreen.errors()));
        pair.red.setConnectionLost(true);
        QVERIFY(redScreen.game->showAlert());
        QVERIFY(redScreen.tap("alertOk"));
        QCoreApplication::processEvents();
        QVERIFY(!pair.red.isMatched());
    }
};

QTEST_MAIN(OnlineGameTest)
#include "tst_onlinegame.moc"
