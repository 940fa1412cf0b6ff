// The game screen's real QML, offscreen, played by taps on the window.
#include "GameFixture.h"
#include "ScreenDriver.h"
#include "app/navigation/Destination.h"
#include "game/ResultOverlay.h"

#include <QImageReader>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>

namespace {
const QSize phone(390, 844);

QString pictureOf(QQuickItem *item)
{
    return item ? item->property("source").toUrl().toString() : QString();
}

// A picture item's drawing at its drawn size, as the scene graph would get it.
QImage drawnPicture(QQuickItem *item)
{
    QImageReader reader(QLatin1Char(':') + item->property("source").toUrl().path());
    reader.setScaledSize(
        QSizeF(item->property("paintedWidth").toDouble(), item->property("paintedHeight").toDouble())
            .toSize());
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// The most opaque pixel of `picture` inside `area` (in the picture's pixels), 0 to 255.
int mostOpaqueIn(const QImage &picture, const QRect &area)
{
    int most = 0;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            most = std::max(most, qAlpha(picture.pixel(x, y)));
    return most;
}
} // namespace

class GameScreenTest : public QObject
{
    Q_OBJECT

private:
    // Red plays its best line, the computer answers two seconds after each move.
    static void playToTheEnd(GameFixture &f, ScreenDriver &screen)
    {
        for (int turn = 0; turn < 60 && !screen.game->showWinMenu(); ++turn) {
            if (f.manager.currentPlayer() == CellState::player1)
                screen.play(*winningline::bestMove(screen.board()->state().position()));
            f.clock->advance(GameController::computerDelay);
        }
    }

    static ScreenDriver *openLevel(GameFixture &f, GameLevel level)
    {
        f.manager.setCurrentLevel(rawValue(level));
        const BoardSize size = boardSize(level);
        const auto cells = obstacles(level);
        auto *screen = new ScreenDriver(f.manager, phone, identity(GameType::ai), size.rows, size.cols,
            Board::toVariantList(std::vector<Cell>(cells.begin(), cells.end())));
        if (screen->game)
            screen->board()->setRandomSeed(11);
        return screen;
    }

private slots:
    void levelOneIsPlayedToTheResultCard()
    {
        GameFixture f;
        SteppedAnimationDriver frames;
        f.manager.setPath({ QVariant::fromValue(PathEntry::levelGame(GameLevel::level1_1)) });
        std::unique_ptr<ScreenDriver> screen(openLevel(f, GameLevel::level1_1));
        QVERIFY2(screen->game, qPrintable(screen->errors()));
        QVERIFY(screen->item("countDown"));
        f.finishCountdown();
        QVERIFY(!screen->item("countDown"));
        QVERIFY(pictureOf(screen->item("redEye")).endsWith("Red Eye Open.svg"));
        QVERIFY(pictureOf(screen->item("blueEye")).endsWith("Blue Eye Closed.svg"));

        // A tap on an own piece selects it; the marks follow the selection.
        screen->tapCell(0, 0);
        QCOMPARE(screen->game->input()->selectedRow(), 0);
        screen->tapCell(0, 0);
        QCOMPARE(screen->game->input()->selectedRow(), -1);

        playToTheEnd(f, *screen);
        QVERIFY(screen->game->showWinMenu());
        QCOMPARE(screen->game->winner(), CellState::player1);
        QCOMPARE(SettingsStore::shared().integerValue("achievedLevel"), 2);
        QVERIFY(!screen->item("pauseButton"));

        QVERIFY(!screen->item("resultLabel"));
        f.clock->advance(1.0);
        frames.step(600);
        QVERIFY(pictureOf(screen->item("resultLabel")).endsWith("Winner.svg"));
        QVERIFY(screen->item("resultButton_iconMap"));
        QVERIFY(screen->item("resultButton_iconReplay"));
        QVERIFY(screen->item("continueButton"));
        QVERIFY(screen->game->showOverLay());

        QVERIFY(screen->tap("continueButton"));
        QVERIFY(!screen->game->showWinMenu());
        f.clock->advance(0.5);
        QCOMPARE(f.manager.path().size(), 1);
        QCOMPARE(f.manager.path().first().value<PathEntry>().level(), 2);
        QVERIFY(f.manager.isCountDownVisible());
    }

    void aLostLevelOffersMapAndReplay()
    {
        GameFixture f;
        SteppedAnimationDriver frames;
        std::unique_ptr<ScreenDriver> screen(openLevel(f, GameLevel::level1_1));
        QVERIFY2(screen->game, qPrintable(screen->errors()));
        f.finishCountdown();
        // Red never moves: each time its turn runs out, the computer moves.
        for (int turn = 0; turn < 40 && !screen->game->showWinMenu(); ++turn)
            f.clock->advance(f.manager.currentPlayer() == CellState::player1 ? 15.0 : 2.0);
        QVERIFY(screen->game->showWinMenu());
        QCOMPARE(screen->game->winner(), CellState::player2);
        f.clock->advance(1.0);
        frames.step(600);
        QVERIFY(pictureOf(screen->item("resultLabel")).endsWith("ohLost.svg"));
        QVERIFY(!screen->item("continueButton"));
        QVERIFY(!SettingsStore::shared().contains("achievedLevel"));

        QVERIFY(screen->tap("resultButton_iconReplay"));
        QVERIFY(screen->game->showWinMenu());
        f.clock->advance(0.5);
        QVERIFY(!screen->game->showWinMenu());
        QCOMPARE(screen->game->playerOneCount(), 2);
        QCOMPARE(screen->game->playerTwoCount(), 2);
        QVERIFY(!f.manager.isPaused());
    }

    void pauseReplayAndResumeByTaps()
    {
        GameFixture f;
        SteppedAnimationDriver frames;
        std::unique_ptr<ScreenDriver> screen(openLevel(f, GameLevel::level1_2));
        QVERIFY2(screen->game, qPrintable(screen->errors()));
        f.finishCountdown();
        screen->tapCell(0, 0);
        screen->tapCell(1, 1);
        QCOMPARE(screen->game->playerOneCount(), 3);

        QVERIFY(screen->tap("pauseButton"));
        frames.step(600);
        QVERIFY(screen->game->showPauseMenu());
        QVERIFY(f.manager.isPaused());
        // A tap on the card itself leaves it open.
        QVERIFY(screen->tap("pauseCard"));
        QVERIFY(screen->game->showPauseMenu());

        QVERIFY(screen->tap("pauseButton_iconResume"));
        QVERIFY(!screen->game->showPauseMenu());
        QVERIFY(!f.manager.isPaused());

        f.clock->advance(2.0); // the computer's reply
        QVERIFY(screen->tap("pauseButton"));
        frames.step(600);
        QVERIFY(screen->tap("pauseButton_iconReplay"));
        QVERIFY(!screen->game->showPauseMenu());
        QVERIFY(!f.manager.isPaused());
        QCOMPARE(screen->game->playerOneCount(), 2);
        QCOMPARE(screen->game->playerTwoCount(), 2);
        QCOMPARE(f.manager.currentPlayer(), CellState::player1);
        QCOMPARE(f.manager.remainingTime(), 15);

        // A tap on the dimmed screen closes the card and resumes.
        QVERIFY(screen->tap("pauseButton"));
        frames.step(600);
        QVERIFY(screen->item("pauseDimming"));
        QTest::mouseClick(&screen->view, Qt::LeftButton, {}, QPoint(30, 800));
        QVERIFY(!screen->game->showPauseMenu());
        QVERIFY(!f.manager.isPaused());
    }

    // The decoration at the foot of the screen is drawn over the board; on small phones the board
    // reaches over its upper part. Whatever it draws there must leave every cell clear, on every
    // level's board.
    void bottomDecorationCoversNoCell_data()
    {
        QTest::addColumn<QSize>("screenSize");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QList<BoardSize> seen;
        for (const QSize size : { QSize(390, 844), QSize(375, 667) }) {
            for (const GameLevel level : allLevels()) {
                const BoardSize board = boardSize(level);
                if (seen.contains(board))
                    continue;
                seen << board;
                QTest::addRow("%dx%d board at %dx%d", board.rows, board.cols, size.width(), size.height())
                    << size << board.rows << board.cols;
            }
            seen.clear();
        }
    }

    void bottomDecorationCoversNoCell()
    {
        QFETCH(QSize, screenSize);
        QFETCH(int, rows);
        QFETCH(int, cols);
        GameFixture f;
        ScreenDriver screen(f.manager, screenSize, identity(GameType::ai), rows, cols);
        QVERIFY2(screen.game, qPrintable(screen.errors()));
        QQuickItem *decoration = screen.item(QStringLiteral("bottomDecoration"));
        QVERIFY(decoration);
        const QImage picture = drawnPicture(decoration);
        QVERIFY(!picture.isNull());
        const QPointF origin = decoration->mapToScene(QPointF(
            (decoration->width() - picture.width()) / 2, (decoration->height() - picture.height()) / 2));
        const double side = screen.root->property("cellSize").toDouble();
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col) {
                // A cell draws its slot and 3 points above and below it.
                const QPointF centre = screen.cellCentre(row, col);
                const QRectF cell(centre.x() - side / 2, centre.y() - side / 2 - 3, side, side + 6);
                const int alpha = mostOpaqueIn(picture, cell.translated(-origin).toAlignedRect());
                // Faint dust of stars may pass; nothing a person would see as covering the cell.
                QVERIFY2(alpha < 26,
                    qPrintable(QStringLiteral("cell (%1, %2) is under the decoration (alpha %3)")
                                   .arg(row)
                                   .arg(col)
                                   .arg(alpha)));
            }
        }
    }

    void theTurnTimeRunsOut()
    {
        GameFixture f;
        std::unique_ptr<ScreenDriver> screen(openLevel(f, GameLevel::level1_2));
        QVERIFY2(screen->game, qPrintable(screen->errors()));
        f.finishCountdown();
        screen->tapCell(0, 0);
        QCOMPARE(screen->game->input()->selectedRow(), 0);
        f.clock->advance(15.0);
        QCOMPARE(screen->game->input()->selectedRow(), -1);
        QCOMPARE(f.manager.remainingTime(), 15);
        QVERIFY(pictureOf(screen->item("blueEye")).endsWith("Blue Eye Open.svg"));
        QCOMPARE(screen->item("timeBar")->property("fill").toInt(), 2);
        f.clock->advance(2.0);
        QCOMPARE(screen->game->playerTwoCount(), 3);
        QVERIFY(pictureOf(screen->item("redEye")).endsWith("Red Eye Open.svg"));
        QCOMPARE(screen->item("timeBar")->property("fill").toInt(), 1);
    }
};

QTEST_MAIN(GameScreenTest)
#include "tst_gamescreen.moc"
