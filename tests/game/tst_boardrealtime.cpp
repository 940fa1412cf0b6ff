// The game screen with its real animations, in real time: whole games played by taps, and after
// every move, once the board is still, each cell must show the gem of the side the Board holds.
#include "QuietFeedback.h"
#include "RealTimeNavigation.h"
#include "ScreenTaps.h"
#include "WinningLine.h"
#include "game/BoardInput.h"
#include "match/GameCenterManager.h"
#include "navigation/Destination.h"
#include "platform/SettingsStore.h"
#include "support/DrawnPieces.h"
#include "support/QmlWarnings.h"
#include "support/RealTimeScreen.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

namespace {

// A game screen on the root navigation, read cell by cell.
struct RealTimeApp : RealTimeNavigation
{
    explicit RealTimeApp(QSize size)
        : RealTimeNavigation(size)
    { }

    void open(GameLevel level)
    {
        Navigation::openLevel(manager, rawValue(level));
        attachTop();
    }

    void attachTop() { screen.attach(&window, top()); }

    QQuickItem *boardView() const
    {
        return screen.root->findChild<QQuickItem *>(QStringLiteral("boardView"));
    }

    // Cells whose drawn gem differs from the Board, one line each; empty when all agree.
    QStringList differences()
    {
        const QImage image = realtime::grab(&window);
        QQuickItem *view = boardView();
        const double side = view->property("cellSize").toDouble();
        const double ratio = image.width() / double(window.width());
        QStringList lines;
        const Board &board = *screen.board();
        for (int row = 0; row < board.rows(); ++row) {
            for (int col = 0; col < board.cols(); ++col) {
                const QPointF centre = screen.cellCentre(row, col);
                const QRect cell = QRectF((centre.x() - side / 2) * ratio, (centre.y() - side / 2) * ratio,
                    side * ratio, side * ratio)
                                       .toRect();
                const drawnpieces::Reading drawn = drawnpieces::read(image, cell);
                CellState expected = board.state().position().at(row, col);
                if (expected != CellState::player1 && expected != CellState::player2)
                    expected = CellState::empty;
                const CellState delegate = delegateSide(row, col);
                if (delegate != expected) {
                    lines << QStringLiteral("cell (%1, %2): Board %3, the cell shows %4, drawn %5")
                                 .arg(row)
                                 .arg(col)
                                 .arg(rawValue(expected))
                                 .arg(pieceShown(row, col), drawn.describe());
                } else if (drawn.side != expected && expected != CellState::empty) {
                    // The cell chose the right picture but its gem is not on screen. (An empty
                    // cell is not read: the drifting sparkles of the background can pass over it.)
                    lines << QStringLiteral("cell (%1, %2): Board %3, shows %4, but drawn %5")
                                 .arg(row)
                                 .arg(col)
                                 .arg(rawValue(expected))
                                 .arg(pieceShown(row, col), drawn.describe());
                }
            }
        }
        if (!lines.isEmpty())
            image.save(
                qEnvironmentVariable("VELLMOOR_SHOTS", dir.path()) + QStringLiteral("/difference.png"));
        return lines;
    }

    // The piece views of the board (PlayerView), found through the visual tree.
    QList<QQuickItem *> pieceViews() const
    {
        QList<QQuickItem *> found;
        std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
            if (item->property("shownAnimation").isValid())
                found << item;
            for (QQuickItem *child : item->childItems())
                visit(child);
        };
        visit(boardView());
        return found;
    }

    // The animation the cell's piece plays and the piece's opacity, for the failure message.
    QString pieceShown(int row, int col) const
    {
        for (QQuickItem *item : pieceViews()) {
            if (item->property("cellRow").toInt() == row && item->property("cellCol").toInt() == col) {
                return QStringLiteral("'%1' at opacity %2")
                    .arg(item->property("shownAnimation").toString())
                    .arg(item->parentItem() ? item->parentItem()->opacity() : -1);
            }
        }
        return QStringLiteral("no piece view");
    }

    // The side of the gem the cell's piece view shows at rest: the side its animation ends on,
    // or empty while the piece is faded out.
    CellState delegateSide(int row, int col) const
    {
        for (QQuickItem *item : pieceViews()) {
            if (item->property("cellRow").toInt() != row || item->property("cellCol").toInt() != col)
                continue;
            if (item->parentItem() && item->parentItem()->opacity() == 0)
                return CellState::empty;
            const QString name = item->property("shownAnimation").toString();
            if (name.isEmpty())
                return CellState::empty;
            if (name == QLatin1String("blueToRed") || name.startsWith(QLatin1String("red")))
                return CellState::player1;
            return CellState::player2;
        }
        return CellState::empty;
    }

    // Pieces fade in and out; a Behavior's animation does not say that it runs.
    bool piecesFaded() const
    {
        const auto views = pieceViews();
        return std::all_of(views.cbegin(), views.cend(), [](const QQuickItem *view) {
            const double opacity = view->parentItem() ? view->parentItem()->opacity() : 1;
            return opacity == 0 || opacity == 1;
        });
    }

    // Waits until the board is still, then compares every cell with the Board. A move that comes
    // in the meantime (the computer's) starts the wait again.
    QString check(const QString &when)
    {
        QStringList running;
        QStringList lines;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const Position before = screen.board()->state().position();
            running = realtime::waitUntilStill(boardView());
            realtime::waitFor([&] { return piecesFaded(); }, 2000);
            // A game that ended meanwhile is under its result card.
            if (screen.game->showWinMenu())
                return {};
            lines = differences();
            // A busy machine may draw a new animation's first frame late; a wrong picture that
            // stays is the fault.
            if (!lines.isEmpty() && screen.board()->state().position() == before) {
                QTest::qWait(1500);
                if (screen.game->showWinMenu())
                    return {};
                lines = differences();
            }
            if (screen.board()->state().position() == before)
                break;
        }
        if (lines.isEmpty())
            return {};
        return QStringLiteral("%1: %2%3")
            .arg(when, lines.join(QStringLiteral("; ")),
                running.isEmpty() ? QString()
                                  : QStringLiteral(" (still running: %1)").arg(running.join(", ")));
    }

    // Waits for the computer's reply (or the end of the game).
    bool waitForRedTurn()
    {
        return realtime::waitFor(
            [&] { return manager.currentPlayer() == CellState::player1 || screen.game->showWinMenu(); },
            8000);
    }

    ScreenTaps screen;
    // Cells that chose the right picture that the Lottie player did not draw, for the log.
};

// A move of red that lands next to a cell whose conversion to blue is still playing, so that cell
// turns back before its animation ends.
std::optional<Move> turnBackMove(const Board &board, const GameCenterManager &manager)
{
    const Position &position = board.state().position();
    for (const Move move : position.allMoves(CellState::player1)) {
        for (const ConvertedCell &pending : manager.convertedCells()) {
            if (pending.byPlayer == CellState::player2 && std::abs(pending.row - move.destination.row) <= 1
                && std::abs(pending.col - move.destination.col) <= 1
                && position.at(pending.row, pending.col) == CellState::player2)
                return move;
        }
    }
    return std::nullopt;
}

} // namespace

class BoardRealTimeTest : public QObject
{
    Q_OBJECT

private:
    // Plays red until the result card: up to `turnBacks` times red answers the computer at once,
    // turning a converted gem back while its conversion still plays; otherwise red plays to win.
    // Checks the board after every move of either side. Returns how many gems were turned back
    // mid-animation.
    static int playToTheEnd(RealTimeApp &app, int turnBacks, int depth)
    {
        int turnedBack = 0;
        if (!QTest::qWaitFor([&] { return !app.manager.isCountDownVisible(); }, 5000))
            QTest::qFail("the countdown did not end", __FILE__, __LINE__);
        for (int turn = 0; turn < 80 && !app.screen.game->showWinMenu(); ++turn) {
            const bool turnBack = turnedBack < turnBacks;
            std::optional<Move> move
                = turnBack ? turnBackMove(*app.screen.board(), app.manager) : std::nullopt;
            if (move)
                ++turnedBack;
            else
                move = winningline::bestMove(app.screen.board()->state().position(), depth);
            if (!move)
                break;
            app.screen.play(*move);
            if (app.screen.game->showWinMenu())
                break;
            const QString afterRed = app.check(QStringLiteral("after red's move %1").arg(turn));
            if (!afterRed.isEmpty()) {
                QTest::qFail(qPrintable(afterRed), __FILE__, __LINE__);
                return -1;
            }
            if (!app.waitForRedTurn()) {
                QTest::qFail("the computer did not answer", __FILE__, __LINE__);
                return -1;
            }
            // The result card comes over the board a second after the last move.
            if (app.screen.game->showWinMenu())
                break;
            // Straight back to red while the computer's conversions play, unless no move turns one back.
            if (turnedBack < turnBacks && turnBackMove(*app.screen.board(), app.manager))
                continue;
            const QString afterBlue = app.check(QStringLiteral("after blue's move %1").arg(turn));
            if (!afterBlue.isEmpty()) {
                QTest::qFail(qPrintable(afterBlue), __FILE__, __LINE__);
                return -1;
            }
        }
        return turnedBack;
    }

    static bool waitForCard(RealTimeApp &app, const QString &button)
    {
        return QTest::qWaitFor([&] { return app.screen.item(button) != nullptr; }, 5000);
    }

private slots:
    void levelOneReplayAndContinue()
    {
        RealTimeApp app(QSize(390, 844));
        QVERIFY2(app.stack && app.exposed, qPrintable(app.errors));
        app.open(GameLevel::level1_1);
        app.screen.board()->setRandomSeed(3);
        QVERIFY(QTest::qWaitFor([&] { return !app.manager.isCountDownVisible(); }, 5000));
        QString start = app.check(QStringLiteral("at the start"));
        QVERIFY2(start.isEmpty(), qPrintable(start));

        playToTheEnd(app, 3, 7);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(waitForCard(app, QStringLiteral("resultButton_iconReplay")));
        QVERIFY(app.screen.tap(QStringLiteral("resultButton_iconReplay")));
        QVERIFY(QTest::qWaitFor([&] { return !app.screen.game->showWinMenu(); }, 3000));
        const QString replayed = app.check(QStringLiteral("after the replay"));
        QVERIFY2(replayed.isEmpty(), qPrintable(replayed));

        // Played to a win this time, then on into level 2.
        playToTheEnd(app, 0, 7);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(app.screen.game->winner(), CellState::player1);
        QVERIFY(waitForCard(app, QStringLiteral("continueButton")));
        QQuickItem *firstScreen = app.screen.root;
        QVERIFY(app.screen.tap(QStringLiteral("continueButton")));
        QVERIFY(QTest::qWaitFor(
            [&] { return app.stack->property("currentItem").value<QQuickItem *>() != firstScreen; }, 3000));
        app.attachTop();
        QCOMPARE(app.screen.board()->rows(), 5);
        QVERIFY(QTest::qWaitFor([&] { return !app.manager.isCountDownVisible(); }, 5000));
        const QString next = app.check(QStringLiteral("on level 2"));
        QVERIFY2(next.isEmpty(), qPrintable(next));
        app.screen.play(*winningline::bestMove(app.screen.board()->state().position(), 3));
        const QString moved = app.check(QStringLiteral("after a move on level 2"));
        QVERIFY2(moved.isEmpty(), qPrintable(moved));
    }

    // From the tap on CONTINUE until the next level's board shows: the finished board's turn-time
    // bar stays where it was, and taps, on the finished board and then on the next one in its
    // countdown, change nothing.
    void continueLeavesTheFinishedBoardStill()
    {
        RealTimeApp app(QSize(390, 844));
        QVERIFY2(app.stack && app.exposed, qPrintable(app.errors));
        SettingsStore::shared().setBool(QStringLiteral("haptic"), true);
        app.open(GameLevel::level1_1);
        app.screen.board()->setRandomSeed(3);
        QVERIFY(QTest::qWaitFor([&] { return !app.manager.isCountDownVisible(); }, 5000));
        // Red takes a second over each move, so the finished board's bar is short of full.
        for (int turn = 0; turn < 40 && !app.screen.game->showWinMenu(); ++turn) {
            QVERIFY(QTest::qWaitFor([&] { return app.manager.remainingTime() < 15; }, 3000));
            app.screen.play(*winningline::bestMove(app.screen.board()->state().position(), 7));
            QVERIFY(app.waitForRedTurn());
        }
        QCOMPARE(app.screen.game->winner(), CellState::player1);
        QVERIFY(waitForCard(app, QStringLiteral("continueButton")));
        // The bar is hidden under the card, and shows again when CONTINUE takes the card away.
        ScreenTaps finished = app.screen;
        QPointer<QQuickItem> finishedScreen = finished.root;
        QPointer<QQuickItem> fill = finished.root->findChild<QQuickItem *>(QStringLiteral("timeBarFill"));
        QVERIFY(realtime::waitUntilStill(fill).isEmpty());
        QVERIFY(fill);
        const double fillWidth = fill->width();
        const Position finishedPosition = finished.board()->state().position();
        const qsizetype haptics = app.quiet.feedback.events().size();
        const auto movesPlayed = [&] {
            return app.quiet.played().filter(QRegularExpression(QStringLiteral("^(move|convert)"))).size();
        };
        const qsizetype moveSounds = movesPlayed();
        const auto navigationStill = [&] { return app.top() != finishedScreen && !app.busy(); };

        QVERIFY(app.screen.tap(QStringLiteral("continueButton")));
        QElapsedTimer clock;
        clock.start();
        int frame = 0;
        while (!navigationStill() && clock.elapsed() < 5000) {
            QTest::qWait(16);
            if (fill)
                QCOMPARE(fill->width(), fillWidth);
            if (finishedScreen) {
                QCOMPARE(finished.board()->state().position(), finishedPosition);
                QCOMPARE(finished.game->input()->selectedRow(), -1);
                // Where the finished board's red pieces stand, turn by turn.
                const auto red = finished.board()->allMoves(CellState::player1);
                if (!red.empty()) {
                    const Move move = red[std::size_t(frame) % red.size()];
                    finished.tapCell(static_cast<int>(move.source.row), static_cast<int>(move.source.col));
                }
            }
            ++frame;
        }
        QVERIFY2(navigationStill(), "the next level did not come");
        app.attachTop();
        QCOMPARE(app.screen.board()->rows(), 5);
        QVERIFY(app.manager.isCountDownVisible());
        QCOMPARE(app.screen.game->input()->selectedRow(), -1);
        QCOMPARE(app.screen.game->playerOneCount(), 2);
        QCOMPARE(app.quiet.feedback.events().size(), haptics);
        QCOMPARE(movesPlayed(), moveSounds);
    }

    void aNineBySixLevelWithGemsTurnedBackMidAnimation()
    {
        RealTimeApp app(QSize(390, 844));
        QVERIFY2(app.stack && app.exposed, qPrintable(app.errors));
        app.open(GameLevel::level1_7);
        QCOMPARE(app.screen.board()->rows(), 9);
        app.screen.board()->setRandomSeed(5);
        const int turnedBack = playToTheEnd(app, 3, 2);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(turnedBack > 0);
        QVERIFY(app.screen.game->showWinMenu());
    }
};

VELLMOOR_QML_TEST_MAIN(BoardRealTimeTest)
#include "tst_boardrealtime.moc"
