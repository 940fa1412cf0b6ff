// The game screen's real QML, offscreen, played by taps on the window.
#include "GameFixture.h"
#include "ScreenDriver.h"
#include "game/ResultOverlay.h"
#include "navigation/Destination.h"
#include "services/language/AppLanguageManager.h"
#include "support/KitButtons.h"
#include "support/QmlWarnings.h"

#include <QImageReader>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>

#include <functional>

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
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Every visible item under `from` for which `wanted` holds, through the item tree.
QList<QQuickItem *> visibleItems(QQuickItem *from, const std::function<bool(QQuickItem *)> &wanted)
{
    QList<QQuickItem *> found;
    if (!from || !from->isVisible() || from->opacity() <= 0)
        return found;
    if (wanted(from))
        found << from;
    for (QQuickItem *child : from->childItems())
        found << visibleItems(child, wanted);
    return found;
}

QList<QQuickItem *> namedLike(QQuickItem *from, const QString &prefix)
{
    return visibleItems(from, [&](QQuickItem *item) { return item->objectName().startsWith(prefix); });
}

// The pill buttons of the card now shown (named with `prefix`): each icon stands inside its pill.
void iconsInsideTheirPills(QQuickItem *screen, const QString &prefix)
{
    const auto pills = namedLike(screen, prefix);
    QVERIFY(!pills.isEmpty());
    for (QQuickItem *pill : pills) {
        const auto icons = namedLike(pill, QStringLiteral("cardIcon"));
        QCOMPARE(icons.size(), 1);
        const QRectF inside = sceneRect(pill).adjusted(4, 4, -4, -4);
        QVERIFY2(inside.contains(sceneRect(icons.first())), qPrintable(pill->objectName()));
    }
}

// The card's backdrop (its crown of crystals and the sparkle on top) leaves the heart badge of the
// header clear.
void badgeClearOfTheCard(QQuickItem *screen)
{
    const auto backdrops = visibleItems(screen,
        [](QQuickItem *item) { return pictureOf(item).endsWith(QStringLiteral("pauseMenuBackground.svg")); });
    QCOMPARE(backdrops.size(), 1);
    QQuickItem *badge = ScreenTaps::visibleItem(screen, QStringLiteral("headerHearts"));
    QVERIFY(badge);
    const QRectF drawn = sceneRect(backdrops.first());
    const QImage picture = drawnPicture(backdrops.first());
    const QRect badgeInPicture = sceneRect(badge).translated(-drawn.topLeft()).toAlignedRect();
    QVERIFY2(mostOpaqueIn(picture, badgeInPicture) < 26, "the card's backdrop reaches into the heart badge");
}

// Everything a tap on the board could change: the position, the selection, the pressed cell, the
// sounds and the haptics so far.
struct TapEffects
{
    TapEffects(GameFixture &f, ScreenTaps &screen)
        : position(screen.board()->state().position())
        , selected(screen.game->input()->selectedRow(), screen.game->input()->selectedCol())
        , pressed(screen.game->input()->pressedRow(), screen.game->input()->pressedCol())
        , sounds(f.quiet.played())
        , haptics(f.quiet.feedback.events().size())
    { }
    bool operator==(const TapEffects &) const = default;

    Position position;
    QPair<int, int> selected;
    QPair<int, int> pressed;
    QStringList sounds;
    qsizetype haptics;
};

// Taps every cell of the board, and plays a move from a red piece to an empty neighbour. A cell
// whose middle lies on one of the result card's buttons is left alone: a tap there is the button's.
void tapTheWholeBoard(ScreenTaps &screen)
{
    const auto buttons = visibleItems(screen.root, [](QQuickItem *item) {
        return item->objectName().startsWith(QLatin1String("resultButton_"))
            || item->objectName() == QLatin1String("continueButton");
    });
    const auto onAButton = [&](int row, int col) {
        const QPoint centre = screen.cellCentre(row, col);
        return std::any_of(buttons.cbegin(), buttons.cend(),
            [&](QQuickItem *button) { return sceneRect(button).contains(centre); });
    };
    const Board &board = *screen.board();
    for (int row = 0; row < board.rows(); ++row) {
        for (int col = 0; col < board.cols(); ++col) {
            if (!onAButton(row, col))
                screen.tapCell(row, col);
        }
    }
    for (const Move move : board.allMoves(CellState::player1)) {
        const int fromRow = int(move.source.row), fromCol = int(move.source.col);
        const int toRow = int(move.destination.row), toCol = int(move.destination.col);
        if (std::abs(fromRow - toRow) <= 1 && std::abs(fromCol - toCol) <= 1 && !onAButton(fromRow, fromCol)
            && !onAButton(toRow, toCol)) {
            screen.play(move);
            return;
        }
    }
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

    static ScreenDriver *openLevel(
        GameFixture &f, GameLevel level, QSize screenSize = phone, QObject *languageManager = nullptr)
    {
        f.manager.setCurrentLevel(rawValue(level));
        const BoardSize size = boardSize(level);
        const auto cells = obstacles(level);
        auto *screen = new ScreenDriver(f.manager, screenSize, identity(GameType::ai), size.rows, size.cols,
            Board::toVariantList(std::vector<Cell>(cells.begin(), cells.end())), languageManager);
        if (screen->game)
            screen->board()->setRandomSeed(11);
        return screen;
    }

    // Level 1-1 against the computer, its countdown over and its pause card open.
    static ScreenDriver *pausedLevel(GameFixture &f, SteppedAnimationDriver &frames)
    {
        auto *screen = openLevel(f, GameLevel::level1_1);
        if (!screen->game)
            return screen;
        f.finishCountdown();
        screen->tap("pauseButton");
        frames.step(600);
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

    // The pill buttons of the pause and result cards and the continue button answer a finger
    // like every button of the kit.
    void cardButtonsAnswerAFinger()
    {
        GameFixture f;
        SteppedAnimationDriver frames;
        std::unique_ptr<ScreenDriver> screen(pausedLevel(f, frames));
        QVERIFY2(screen->game, qPrintable(screen->errors()));
        QVERIFY(screen->game->showPauseMenu());
        kitbuttons::allAnswerAFinger(&screen->view, screen->item("pauseCard"), frames, 3);
        QVERIFY(screen->game->showPauseMenu());
        QVERIFY(screen->tap("pauseButton_iconResume"));
        frames.step(600);
        playToTheEnd(f, *screen);
        f.clock->advance(1.0);
        frames.step(600);
        const int pills = namedLike(screen->root, QStringLiteral("resultButton_")).size();
        QVERIFY(pills > 0);
        QVERIFY(screen->item("continueButton"));
        kitbuttons::allAnswerAFinger(&screen->view, screen->root, frames, pills + 1);
        QVERIFY(screen->game->showWinMenu());
    }

    // Each line of the pause card's settings is one switch: its icon, its word and its track all
    // toggle it, and the card keeps the stored setting in step.
    void pauseSwitchesToggleFromTheirWords_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("key");
        for (const char *line : { "musicSwitch", "soundSwitch" }) {
            const char *key = QByteArray(line).startsWith("music") ? "music" : "sound";
            QTest::addRow("%s by its word", line) << line << "label" << key;
            QTest::addRow("%s by its icon", line) << line << "icon" << key;
            QTest::addRow("%s by its track", line) << line << "track" << key;
        }
    }
    void pauseSwitchesToggleFromTheirWords()
    {
        QFETCH(QString, line);
        QFETCH(QString, part);
        QFETCH(QString, key);
        GameFixture f;
        SettingsStore::shared().setBool(key, true);
        SteppedAnimationDriver frames;
        std::unique_ptr<ScreenDriver> screen(pausedLevel(f, frames));
        QVERIFY2(screen->game, qPrintable(screen->errors()));
        QQuickItem *toggle = screen->item(line);
        QVERIFY(toggle);
        QQuickItem *target = part == "track" ? toggle->property("track").value<QQuickItem *>()
                                             : screen->item(line + (part == "label" ? "Label" : "Icon"));
        QVERIFY(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));

        QTest::mouseClick(&screen->view, Qt::LeftButton, {}, centre.toPoint());
        QVERIFY(!toggle->property("checked").toBool());
        QVERIFY(!SettingsStore::shared().boolValue(key));
        QVERIFY(screen->game->showPauseMenu());
        QTest::mouseClick(&screen->view, Qt::LeftButton, {}, centre.toPoint());
        QVERIFY(toggle->property("checked").toBool());
        QVERIFY(SettingsStore::shared().boolValue(key));
    }

    // While the 3-2-1 shows the board is not in play: a tap selects nothing, moves nothing, gives no
    // sound or haptic, and the computer has nothing to answer. Once the countdown is over it is.
    void tapsDuringTheCountdownChangeNothing()
    {
        GameFixture f;
        SettingsStore::shared().setBool(QStringLiteral("haptic"), true);
        std::unique_ptr<ScreenDriver> screen(openLevel(f, GameLevel::level1_2));
        QVERIFY2(screen->game, qPrintable(screen->errors()));
        f.clock->advance(0.6); // "3" shows and the countdown sound has played
        QVERIFY(screen->item("countDown"));
        const TapEffects before(f, *screen);
        tapTheWholeBoard(*screen);
        QVERIFY(TapEffects(f, *screen) == before);
        f.clock->advance(1.6); // "1" shows
        QVERIFY(screen->item("countDown"));
        tapTheWholeBoard(*screen);
        QVERIFY(TapEffects(f, *screen) == before);
        QCOMPARE(f.manager.currentPlayer(), CellState::player1);

        f.clock->advance(0.1);
        QVERIFY(!screen->item("countDown"));
        screen->tapCell(0, 0);
        QCOMPARE(screen->game->input()->selectedRow(), 0);
        QCOMPARE(f.quiet.feedback.events().size(), before.haptics + 1);
    }

    // A won level: behind the result layer, behind the card, and between CONTINUE and the next
    // level, taps on the finished board change nothing and its clock stays still.
    void theFinishedBoardTakesNoTaps()
    {
        GameFixture f;
        SettingsStore::shared().setBool(QStringLiteral("haptic"), true);
        SteppedAnimationDriver frames;
        f.manager.setPath({ QVariant::fromValue(PathEntry::levelGame(GameLevel::level1_1)) });
        std::unique_ptr<ScreenDriver> screen(openLevel(f, GameLevel::level1_1));
        QVERIFY2(screen->game, qPrintable(screen->errors()));
        f.finishCountdown();
        // Red's best line, stopped the moment the game ends, a second before the card comes.
        for (int turn = 0; turn < 60 && !screen->game->showWinMenu(); ++turn) {
            screen->play(*winningline::bestMove(screen->board()->state().position()));
            if (!screen->game->showWinMenu())
                f.clock->advance(GameController::computerDelay);
        }
        QCOMPARE(screen->game->winner(), CellState::player1);
        QCOMPARE(f.manager.currentPlayer(), CellState::player1);
        frames.step(100);
        QVERIFY(!screen->game->result()->isAdded());

        const TapEffects atTheEnd(f, *screen);
        tapTheWholeBoard(*screen); // the result layer, not yet dimmed
        QVERIFY(TapEffects(f, *screen) == atTheEnd);

        f.clock->advance(1.0); // the card, and the end sound
        frames.step(600);
        QVERIFY(screen->item("continueButton"));
        const TapEffects underTheCard(f, *screen);
        QCOMPARE(underTheCard.position, atTheEnd.position);
        tapTheWholeBoard(*screen); // around and under the card
        QVERIFY(TapEffects(f, *screen) == underTheCard);

        // CONTINUE a little before the clock's next second: the card goes, the board shows again
        // for half a second before the next level takes its place.
        QQuickItem *bar = screen->root->findChild<QQuickItem *>(QStringLiteral("timeBar"));
        QVERIFY(bar);
        const int shownTime = bar->property("remainingTime").toInt();
        const double sinceStart = f.clock->now();
        f.clock->advance(std::ceil(sinceStart) - sinceStart + 0.8);
        QVERIFY(screen->tap("continueButton"));
        QVERIFY(!screen->game->showWinMenu());
        frames.step(100);
        tapTheWholeBoard(*screen);
        f.clock->advance(0.45);
        tapTheWholeBoard(*screen);
        QVERIFY(TapEffects(f, *screen) == underTheCard);
        QCOMPARE(bar->property("remainingTime").toInt(), shownTime);
        QCOMPARE(f.manager.remainingTime(), shownTime);
        f.clock->advance(0.05);
        QCOMPARE(f.manager.path().first().value<PathEntry>().level(), 2);
    }

    // The pause card and the won level's card in every language at both phone sizes: real texts that
    // fit, the switches in one column, icons inside their pills, the continue button below the
    // card's edge, and the heart badge clear of the card's crown.
    void cardsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("screenSize");
        for (const QString &code : AppLanguageManager::availableLanguages())
            for (const QSize size : { QSize(390, 844), QSize(375, 667) })
                QTest::addRow("%s at %dx%d", qPrintable(code), size.width(), size.height()) << code << size;
    }

    void cardsInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QSize, screenSize);
        GameFixture f;
        AppLanguageManager languages;
        languages.setLanguage(language);
        SteppedAnimationDriver frames;
        std::unique_ptr<ScreenDriver> screen(openLevel(f, GameLevel::level1_1, screenSize, &languages));
        QVERIFY2(screen->game, qPrintable(screen->errors()));
        f.finishCountdown();
        QVERIFY(screen->tap("pauseButton"));
        frames.step(600);

        QQuickItem *panel = screen->item("settingsPanel");
        QVERIFY(panel);
        const QRectF inside = sceneRect(panel).adjusted(4, 0, -4, 0);
        QRectF firstSwitch;
        int labelSize = 0;
        for (const QString &name : { QStringLiteral("musicSwitch"), QStringLiteral("soundSwitch") }) {
            QQuickItem *toggle = screen->item(name);
            QQuickItem *label = screen->item(name + QStringLiteral("Label"));
            QVERIFY(toggle && label);
            const QString key
                = name == QStringLiteral("musicSwitch") ? QStringLiteral("MUSIC") : QStringLiteral("SOUND");
            QCOMPARE(label->property("text").toString(), languages.text(key));
            QVERIFY2(label->property("contentWidth").toDouble() <= label->width() + 0.5, qPrintable(name));
            const QRectF switchRect = sceneRect(toggle->property("track").value<QQuickItem *>());
            QVERIFY2(sceneRect(label).right() <= switchRect.left(), qPrintable(name));
            QVERIFY2(inside.contains(switchRect) && inside.contains(sceneRect(label)), qPrintable(name));
            if (firstSwitch.isNull()) {
                firstSwitch = switchRect;
                labelSize = label->property("font").value<QFont>().pixelSize();
            }
            QCOMPARE(switchRect.left(), firstSwitch.left());
            QCOMPARE(label->property("font").value<QFont>().pixelSize(), labelSize);
        }
        iconsInsideTheirPills(screen->root, QStringLiteral("pauseButton_"));
        badgeClearOfTheCard(screen->root);

        QVERIFY(screen->tap("pauseButton_iconResume"));
        QVERIFY(!screen->game->showPauseMenu());
        QVERIFY(!f.manager.isPaused());
        frames.step(100);
        playToTheEnd(f, *screen);
        QCOMPARE(screen->game->winner(), CellState::player1);
        f.clock->advance(1.0);
        frames.step(600);
        iconsInsideTheirPills(screen->root, QStringLiteral("resultButton_"));
        badgeClearOfTheCard(screen->root);
        QQuickItem *continueButton = screen->item("continueButton");
        QVERIFY(continueButton);
        QCOMPARE(continueButton->property("text").toString(), languages.text(QStringLiteral("CONTINUE")));
        const auto cards = visibleItems(screen->root, [](QQuickItem *item) {
            return QString::fromLatin1(item->metaObject()->className())
                .startsWith(QLatin1String("CardFrame"));
        });
        QCOMPARE(cards.size(), 1);
        QVERIFY2(sceneRect(continueButton).top() >= sceneRect(cards.first()).bottom() + 8,
            "the continue button straddles the card's edge");
    }

    // Every level's board and the online board, at both phone sizes and at other phone shapes from
    // 16:9 to 19.5:9: the cells lie below the turn-time bar, clear of every drawn pixel of the
    // decoration at the foot of the screen, and on the screen. Where the board fits, its cells keep
    // the size min(0.9 W / cols, 0.75 H / rows).
    void theBoardFitsBetweenTheBarAndTheDecoration_data()
    {
        QTest::addColumn<QSize>("screenSize");
        QTest::addColumn<int>("gameType");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<double>("partSide"); // 0: not checked
        const auto addOnline = [](QSize size) {
            QTest::addRow("online 8x5 at %dx%d", size.width(), size.height())
                << size << identity(GameType::multiplayer) << 8 << 5 << 0.0;
        };
        for (const QSize size : { QSize(390, 844), QSize(375, 667) }) {
            for (const GameLevel level : allLevels()) {
                const BoardSize board = boardSize(level);
                double partSide = 0;
                if (size == QSize(390, 844) && level == GameLevel::level1_1)
                    partSide = 117;
                if (size == QSize(390, 844) && level == GameLevel::level1_7)
                    partSide = 58.5;
                QTest::addRow("level %d (%dx%d) at %dx%d", rawValue(level), board.rows, board.cols,
                    size.width(), size.height())
                    << size << identity(GameType::ai) << board.rows << board.cols << partSide;
            }
            addOnline(size);
        }
        for (const QSize size : { QSize(360, 640), QSize(375, 668), QSize(390, 693), QSize(414, 736),
                 QSize(400, 780), QSize(375, 812), QSize(428, 926) }) {
            QList<BoardSize> seen;
            for (const GameLevel level : allLevels()) {
                const BoardSize board = boardSize(level);
                if (seen.contains(board))
                    continue;
                seen << board;
                QTest::addRow("%dx%d board at %dx%d", board.rows, board.cols, size.width(), size.height())
                    << size << identity(GameType::ai) << board.rows << board.cols << 0.0;
            }
            addOnline(size);
        }
    }

    void theBoardFitsBetweenTheBarAndTheDecoration()
    {
        QFETCH(QSize, screenSize);
        QFETCH(int, gameType);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(double, partSide);
        GameFixture f;
        ScreenDriver screen(f.manager, screenSize, gameType, rows, cols);
        QVERIFY2(screen.game, qPrintable(screen.errors()));
        QQuickItem *bar = screen.item(QStringLiteral("timeBar"));
        QQuickItem *decoration = screen.item(QStringLiteral("bottomDecoration"));
        QVERIFY(bar && decoration);
        const QRectF barRect = sceneRect(bar);
        const QImage picture = drawnPicture(decoration);
        QVERIFY(!picture.isNull());
        const QPointF origin = decoration->mapToScene(QPointF(
            (decoration->width() - picture.width()) / 2, (decoration->height() - picture.height()) / 2));
        const double side = screen.root->property("cellSize").toDouble();
        if (partSide > 0)
            QCOMPARE(side, partSide);
        const QRectF onScreen(QPointF(0, 0), QSizeF(screenSize));
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col) {
                // A cell draws its slot and 3 points above and below it.
                const QPointF centre = screen.cellCentre(row, col);
                const QRectF cell(centre.x() - side / 2, centre.y() - side / 2 - 3, side, side + 6);
                const QString where = QStringLiteral("cell (%1, %2) at %3, %4, side %5")
                                          .arg(row)
                                          .arg(col)
                                          .arg(cell.x())
                                          .arg(cell.y())
                                          .arg(side);
                QVERIFY2(cell.top() >= barRect.bottom(),
                    qPrintable(
                        where + QStringLiteral(" meets the bar, which ends at %1").arg(barRect.bottom())));
                QVERIFY2(onScreen.contains(cell), qPrintable(where + QStringLiteral(" is off the screen")));
                const int alpha = mostOpaqueIn(picture, cell.translated(-origin).toAlignedRect());
                QVERIFY2(alpha == 0,
                    qPrintable(where + QStringLiteral(" is under the decoration (alpha %1)").arg(alpha)));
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

VELLMOOR_QML_TEST_MAIN(GameScreenTest)
#include "tst_gamescreen.moc"
