// A level game in the application's root window, taken through the window being put away and
// brought back, the pause button, the tap behind the pause card, resume, replay and continue, in
// many orders. After every step the game stands still exactly while it is over or a card is up,
// and the board takes a finger exactly while the game is in play.
#include "OnlinePhones.h"
#include "WinningLine.h"
#include "game/BoardInput.h"
#include "game/ResultOverlay.h"
#include "support/QmlWarnings.h"

namespace {

enum class Step {
    countdownOver, // the 3-2-1 runs out
    away, // the window is put away
    back, // and brought back
    pauseButton,
    behindCard, // a tap on the dimmed screen below the pause card
    resume, // the pause card's resume
    replay, // the replay of whichever card is up
    win, // red plays its winning line to the last move
    resultCard, // the result card springs in, a second after the end
    continueTap, // the result card's continue
    halfSecond, // the card's delayed steps run and the next screen comes
};

QString nameOf(Step step)
{
    switch (step) {
    case Step::countdownOver: return QStringLiteral("countdown over");
    case Step::away: return QStringLiteral("put away");
    case Step::back: return QStringLiteral("brought back");
    case Step::pauseButton: return QStringLiteral("pause button");
    case Step::behindCard: return QStringLiteral("tap behind the card");
    case Step::resume: return QStringLiteral("resume");
    case Step::replay: return QStringLiteral("replay");
    case Step::win: return QStringLiteral("last move");
    case Step::resultCard: return QStringLiteral("result card");
    case Step::continueTap: return QStringLiteral("continue");
    case Step::halfSecond: return QStringLiteral("half a second");
    }
    return {};
}

using Steps = QList<Step>;

} // namespace

Q_DECLARE_METATYPE(Steps)

class PauseOrdersTest : public QObject
{
    Q_OBJECT

    Phones *phones = nullptr;

    AppDevice &phone() { return phones->red; }

    void settle()
    {
        phones->frames.step(600);
        phones->settle();
    }

    void run(Step step)
    {
        AppDevice &device = phone();
        ScreenTaps screen = device.screen();
        switch (step) {
        case Step::countdownOver:
            QVERIFY(phones->until([&] { return !device.manager.isCountDownVisible(); }, 3));
            break;
        case Step::away:
            device.activity.setApplicationState(Qt::ApplicationHidden);
            break;
        case Step::back:
            device.activity.setApplicationState(Qt::ApplicationActive);
            break;
        case Step::pauseButton:
            // Not there while the result card is up, or covered by the dimming of the pause card.
            screen.tap(QStringLiteral("pauseButton"));
            break;
        case Step::behindCard:
            QTest::mouseClick(
                device.window, Qt::LeftButton, {}, QPoint(device.window->width() / 2, device.window->height() - 30));
            break;
        case Step::resume:
            screen.tap(QStringLiteral("pauseButton_iconResume"));
            break;
        case Step::replay:
            if (!screen.tap(QStringLiteral("pauseButton_iconReplay")))
                screen.tap(QStringLiteral("resultButton_iconReplay"));
            phones->clock->advance(ResultOverlay::buttonDelay);
            break;
        case Step::win:
            for (int turn = 0; turn < 60 && !screen.game->showWinMenu(); ++turn) {
                if (device.manager.currentPlayer() == CellState::player1)
                    screen.play(*winningline::bestMove(screen.board()->state().position()));
                if (!screen.game->showWinMenu())
                    phones->clock->advance(GameController::computerDelay);
            }
            QVERIFY(screen.game->showWinMenu());
            QCOMPARE(screen.game->winner(), CellState::player1);
            break;
        case Step::resultCard:
            phones->clock->advance(ResultOverlay::cardDelay);
            break;
        case Step::continueTap:
            QVERIFY(screen.tap(QStringLiteral("continueButton")));
            break;
        case Step::halfSecond: {
            const GameController *before = screen.game;
            phones->clock->advance(ResultOverlay::buttonDelay);
            // A continue replaces the screen.
            phones->until([&] { return device.screen().game != before; }, 0.5);
            break;
        }
        }
        settle();
    }

    // The game stands still exactly while it is over or a card is up, and a finger on one of red's
    // pieces selects it exactly while the game is in play (the result card's buttons lie over the
    // board, so the finger is tried only while no card is up).
    void checkPauseFollowsTheScreen(const QString &after)
    {
        AppDevice &device = phone();
        ScreenTaps screen = device.screen();
        QVERIFY(screen.game);
        GameController &game = *screen.game;
        const bool over = screen.board()->state().position().isOver();
        const bool cardUp = game.showPauseMenu() || game.showWinMenu();
        const bool inPlay = !over && !cardUp && !device.manager.isCountDownVisible();
        QVERIFY2(device.manager.isPaused() == (over || cardUp),
            qPrintable(QStringLiteral("after %1: paused %2, over %3, pause card %4, result %5")
                           .arg(after)
                           .arg(device.manager.isPaused())
                           .arg(over)
                           .arg(game.showPauseMenu())
                           .arg(game.showWinMenu())));
        QVERIFY2(game.boardInPlay() == inPlay, qPrintable(QStringLiteral("after %1").arg(after)));
        if (cardUp || device.manager.currentPlayer() != CellState::player1)
            return;
        const std::vector<Move> moves = screen.board()->allMoves(CellState::player1);
        if (moves.empty())
            return;
        const Cell piece = moves.front().source;
        screen.tapCell(int(piece.row), int(piece.col));
        QVERIFY2((game.input()->selectedRow() == piece.row) == inPlay, qPrintable(QStringLiteral("after %1").arg(after)));
        if (inPlay)
            screen.tapCell(int(piece.row), int(piece.col));
        QCOMPARE(game.input()->selectedRow(), -1);
    }

private slots:
    void pauseFollowsTheGameInEveryOrder_data()
    {
        QTest::addColumn<Steps>("steps");
        using S = Step;
        QTest::newRow("put away during the countdown")
            << Steps { S::away, S::back, S::behindCard, S::countdownOver, S::pauseButton, S::resume };
        QTest::newRow("put away twice in a row")
            << Steps { S::countdownOver, S::away, S::away, S::back, S::back, S::behindCard };
        QTest::newRow("put away with the pause card up")
            << Steps { S::countdownOver, S::pauseButton, S::away, S::back, S::resume, S::pauseButton, S::behindCard };
        QTest::newRow("put away, then replay from the pause card")
            << Steps { S::countdownOver, S::away, S::back, S::replay, S::away, S::back, S::resume };
        QTest::newRow("put away between the last move and the result card")
            << Steps { S::countdownOver, S::win, S::away, S::back, S::resultCard, S::replay, S::pauseButton,
                   S::resume };
        QTest::newRow("put away with the result card up, then replay")
            << Steps { S::countdownOver, S::win, S::resultCard, S::away, S::back, S::replay, S::behindCard,
                   S::away, S::back, S::resume };
        QTest::newRow("put away with the result card up, then continue")
            << Steps { S::countdownOver, S::win, S::resultCard, S::away, S::back, S::continueTap, S::halfSecond,
                   S::away, S::back, S::behindCard, S::countdownOver, S::pauseButton, S::resume };
        QTest::newRow("pause button and put away on the way to the next level")
            << Steps { S::countdownOver, S::win, S::resultCard, S::continueTap, S::pauseButton, S::away,
                   S::back, S::halfSecond, S::countdownOver, S::away, S::back, S::resume };
    }

    void pauseFollowsTheGameInEveryOrder()
    {
        QFETCH(Steps, steps);
        Phones here;
        phones = &here;
        QVERIFY(phone().start());
        phone().activity.setApplicationState(Qt::ApplicationActive);
        Navigation::openLevel(phone().manager, rawValue(GameLevel::level1_1));
        QVERIFY(here.until([&] { return phone().pushed() == 1; }));
        phone().screen().board()->setRandomSeed(11);
        settle();
        checkPauseFollowsTheScreen(QStringLiteral("the screen came"));

        QStringList done;
        for (const Step step : steps) {
            run(step);
            if (QTest::currentTestFailed())
                return;
            done << nameOf(step);
            checkPauseFollowsTheScreen(done.join(QStringLiteral(", ")));
            if (QTest::currentTestFailed())
                return;
        }
    }
};

VELLMOOR_QML_TEST_MAIN(PauseOrdersTest)
#include "tst_pauseorders.moc"
