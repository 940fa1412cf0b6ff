// The tutorial's rules without its QML: taps, the four steps, the delayed steps on the fake clock,
// the texts and the ends of the tutorial.
#include "TutorialFixture.h"
#include "menu/TutorialScreen.h"
#include "menu/TutorialTexts.h"
#include "menu/TutorialViewModel.h"
#include "navigation/Destination.h"
#include "services/language/AppLanguageManager.h"

#include <QTest>

#include <memory>

// Both types are registered as metatypes so that QTest data columns and QFETCH can carry a Cell
// target and an expected list of converted cells.
Q_DECLARE_METATYPE(Cell)
Q_DECLARE_METATYPE(QList<ConvertedCell>)

namespace {

using Step = TutorialStep;

// The expected sound lists: a move that converts nothing plays only move.wav, and a move that
// converts one cell adds one convert.wav; the last-step test shows one convert.wav for each
// converted cell.
const QStringList moveOnly { "move.wav" };
const QStringList moveAndConvert { "move.wav", "convert.wav" };

// Taps go straight to handleCellTap with plain ints, so a test reads as the taps a player would
// make.
void tap(TutorialViewModel &model, int row, int col)
{
    model.handleCellTap(row, col);
}

// A move is two taps: the first selects the piece at `from` and the second, on `to`, asks for the
// move. The casts turn Cell's fields into the int coordinates that handleCellTap takes.
void play(TutorialViewModel &model, Cell from, Cell to)
{
    tap(model, static_cast<int>(from.row), static_cast<int>(from.col));
    tap(model, static_cast<int>(to.row), static_cast<int>(to.col));
}

// Builds the expected converted cells in the order given, each now owned by player1. QList
// comparison checks order, so callers list the cells in the order the model records them.
QList<ConvertedCell> byRed(std::initializer_list<Cell> cells)
{
    QList<ConvertedCell> list;
    for (const Cell &cell : cells)
        list.append({ cell.row, cell.col, CellState::player1 });
    return list;
}

// Lays out `step` the way the tutorial reaches it.
void reach(TutorialViewModel &model, Step step)
{
    // The clone step is the layout the model starts in, so it needs no call. Each other step is
    // laid out by its own show method alone, without playing the moves of the steps before it.
    switch (step) {
    case Step::clonePiece:
        break;
    case Step::teleportPiece:
        model.showTeleportStep();
        break;
    case Step::convertPiece:
        model.showConvertStep();
        break;
    case Step::complextConvert:
        model.showComplexConvertStep();
        break;
    }
}

} // namespace

class TutorialModelTest : public QObject
{
    Q_OBJECT

private slots:
    // Each step appears twice, open and done. The header changes with `done` for the first three
    // steps but stays the same for the last. The guide keys depend on the step alone. The expected
    // values are translation keys, not translated text.
    void headerAndGuideKeysFollowTheStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("guideTitle");
        QTest::addColumn<QString>("guideText");
        const auto row = [](const char *name, Step step, bool done, const char *title, const char *subtitle,
                             const char *colour, const char *guideTitle, const char *guideText) {
            QTest::newRow(name) << static_cast<int>(step) << done << title << subtitle << colour << guideTitle
                                << guideText;
        };
        row("clone", Step::clonePiece, false, "SELECT_PIECE", "CLONE_YOURSELF", "tutorialGreen",
            "TUTORIAL_TITLE_CLONEPIECE", "TUTORIAL_CLONEPIECE");
        row("clone done", Step::clonePiece, true, "WELL_DONE", "YOU_CLONED_WYRL", "tutorialGreen",
            "TUTORIAL_TITLE_CLONEPIECE", "TUTORIAL_CLONEPIECE");
        row("jump", Step::teleportPiece, false, "SELECT_PIECE", "TELEPORT_YOURSELF", "tutorialYellow",
            "TUTORIAL_TITLE_TELEPORTPIECE", "TUTORIAL_TELEPORTPIECE");
        row("jump done", Step::teleportPiece, true, "WELL_DONE", "YOU_TELEPORTED", "tutorialYellow",
            "TUTORIAL_TITLE_TELEPORTPIECE", "TUTORIAL_TELEPORTPIECE");
        row("convert", Step::convertPiece, false, "GETTING_IT", "COVERT_BLUE_RED", "tutorialBlue",
            "TUTORIAL_TITLE_CONVERTPIECE", "TUTORIAL_CONVERTPIECE");
        row("convert done", Step::convertPiece, true, "WELL_DONE", "YOU_TURNED_BLUE_RED", "tutorialBlue",
            "TUTORIAL_TITLE_CONVERTPIECE", "TUTORIAL_CONVERTPIECE");
        row("last", Step::complextConvert, false, "ONE_MORE", "COVERT_BLUE_RED", "tutorialBlue",
            "TUTORIAL_TITLE_COMPLEXCONVERT", "TUTORIAL_COMPLEXCONVERT");
        row("last done", Step::complextConvert, true, "ONE_MORE", "COVERT_BLUE_RED", "tutorialBlue",
            "TUTORIAL_TITLE_COMPLEXCONVERT", "TUTORIAL_COMPLEXCONVERT");
    }
    void headerAndGuideKeysFollowTheStep()
    {
        QFETCH(int, step);
        QFETCH(bool, done);
        // The step travels through the data table as an int and is cast back to TutorialStep here.
        const auto header = tutorialtexts::header(static_cast<Step>(step), done);
        const auto guide = tutorialtexts::guide(static_cast<Step>(step));
        QFETCH(QString, title);
        QCOMPARE(QString::fromLatin1(header.titleKey), title);
        QFETCH(QString, subtitle);
        QCOMPARE(QString::fromLatin1(header.subtitleKey), subtitle);
        QFETCH(QString, colour);
        QCOMPARE(QString::fromLatin1(header.colorName), colour);
        QFETCH(QString, guideTitle);
        QCOMPARE(QString::fromLatin1(guide.titleKey), guideTitle);
        QFETCH(QString, guideText);
        QCOMPARE(QString::fromLatin1(guide.textKey), guideText);
    }

    // With (3, 2) selected, the rows suggest these rules. A cell one away, straight or diagonal,
    // is a clone target. Two straight away or a knight's offset is a jump target. For example, (1,
    // 1) is two up and one left of (3, 2). Two away on both axes, as at (1, 0), or three away, as
    // at (0, 2), is neither.
    void highlightsAroundTheSelection_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("clone");
        QTest::addColumn<bool>("jump");
        // The selection is the centre piece (3, 2).
        QTest::newRow("itself") << 3 << 2 << false << false;
        QTest::newRow("side") << 3 << 1 << true << false;
        QTest::newRow("diagonal") << 2 << 3 << true << false;
        QTest::newRow("two up") << 1 << 2 << false << true;
        QTest::newRow("two left") << 3 << 0 << false << true;
        QTest::newRow("knight") << 1 << 1 << false << true;
        QTest::newRow("knight sideways") << 4 << 4 << false << true;
        QTest::newRow("corner two away") << 1 << 0 << false << false;
        QTest::newRow("three away") << 0 << 2 << false << false;
    }
    void highlightsAroundTheSelection()
    {
        TutorialFixture f;
        TutorialViewModel model(&f.manager);
        QFETCH(int, row);
        QFETCH(int, col);
        // Before any selection, no cell is highlighted as a clone or jump target.
        QVERIFY(!model.isCloneTarget(row, col));
        QVERIFY(!model.isJumpTarget(row, col));
        tap(model, 3, 2);
        QFETCH(bool, clone);
        QCOMPARE(model.isCloneTarget(row, col), clone);
        QFETCH(bool, jump);
        QCOMPARE(model.isJumpTarget(row, col), jump);
    }

    // Each expected side equals the smaller of 0.9 × width / 5 and 0.75 × height / 7. For 390 ×
    // 844, 70.2 is less than about 90.4, so the width decides. For 800 × 600, 144 is more than
    // about 64.3, so the height decides.
    void cellSizeFitsWidthOrHeight_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("side");
        QTest::newRow("tall phone: width decides") << 390.0 << 844.0 << 0.9 * 390 / 5;
        QTest::newRow("small phone: width decides") << 375.0 << 667.0 << 0.9 * 375 / 5;
        QTest::newRow("wide window: height decides") << 800.0 << 600.0 << 0.75 * 600 / 7;
    }
    void cellSizeFitsWidthOrHeight()
    {
        TutorialFixture f;
        TutorialViewModel model(&f.manager);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, side);
        // QCOMPARE on doubles compares fuzzily, so the expression in the data table does not need
        // to match bit for bit.
        QCOMPARE(model.cellSize(width, height), side);
    }

    // Taps that cannot start a move only change the selection. An empty cell selects nothing, an
    // own piece is selected, and a second tap on it clears the selection. The blue piece at (5, 2)
    // cannot be selected at all. None of these taps give any sound or notification.
    void tapsWithoutAMoveOnlySelect()
    {
        TutorialFixture f;
        TutorialViewModel model(&f.manager);
        tap(model, 0, 0); // empty
        QVERIFY(!model.selectedCell());
        tap(model, 3, 2);
        QVERIFY(model.selectedCell() == (Cell { 3, 2 }));
        tap(model, 3, 2);
        QVERIFY(!model.selectedCell());

        model.showConvertStep();
        tap(model, 5, 2); // the blue piece
        QVERIFY(!model.selectedCell());
        QVERIFY(f.sounds().isEmpty());
        QVERIFY(f.notifications().isEmpty());
    }

    void aWrongMoveShakesAndLaysTheStepOutAgain_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<Cell>("target");
        QTest::newRow("clone too far") << static_cast<int>(Step::clonePiece) << Cell { 1, 2 };
        QTest::newRow("jump to a neighbour") << static_cast<int>(Step::teleportPiece) << Cell { 2, 2 };
        QTest::newRow("jump to a corner") << static_cast<int>(Step::teleportPiece) << Cell { 1, 0 };
        // The board plays this one before the check says no; the fresh layout takes it back.
        QTest::newRow("convert nothing") << static_cast<int>(Step::convertPiece) << Cell { 2, 2 };
    }
    void aWrongMoveShakesAndLaysTheStepOutAgain()
    {
        TutorialFixture f;
        TutorialViewModel model(&f.manager);
        QFETCH(int, step);
        QFETCH(Cell, target);
        reach(model, static_cast<Step>(step));
        // The position is kept from before the move so the test can check that the reset restores
        // exactly this layout.
        const BoardState laidOut = model.board()->state();

        // A wrong move still plays the move sound and sends "error". The selection stays on (3, 2)
        // while the move is marked invalid.
        play(model, { 3, 2 }, target);
        QCOMPARE(f.sounds(), moveOnly);
        QCOMPARE(f.notifications(), QStringList { "error" });
        QVERIFY(model.invalidMove());
        QVERIFY(model.selectedCell() == (Cell { 3, 2 }));
        QVERIFY(!model.taskDone());

        // This checks the edge of the delay: 0.01 s before wrongMoveDelay the move is still
        // invalid, and at exactly the delay it is cleared and the step is laid out again.
        f.clock->advance(TutorialViewModel::wrongMoveDelay - 0.01);
        QVERIFY(model.invalidMove());
        f.clock->advance(0.01);
        QVERIFY(!model.invalidMove());
        QVERIFY(!model.selectedCell());
        QCOMPARE(model.board()->state().position(), laidOut.position());
        // The reset stays within the same step; a wrong move never changes the step.
        QCOMPARE(model.step(), static_cast<Step>(step));
    }

    void aSecondOwnPieceIsAWrongMoveToo()
    {
        TutorialFixture f;
        TutorialViewModel model(&f.manager);
        // The first clone to (2, 2) finishes the task. Repeating it lands on the piece that clone
        // just made, which counts as a wrong move.
        play(model, { 3, 2 }, { 2, 2 });
        QVERIFY(model.taskDone());
        f.forgetFeedback();
        play(model, { 3, 2 }, { 2, 2 });
        QCOMPARE(f.notifications(), QStringList { "error" });
        QVERIFY(model.invalidMove());
        f.clock->advance(TutorialViewModel::wrongMoveDelay);
        // The step starts over from its own layout, but what was achieved stays achieved.
        QCOMPARE(model.board()->pieceCounts().player1, 1);
        QVERIFY(model.taskDone());
    }

    // Only the convert step converts anything. Moving from (3, 2) to (4, 2) turns the blue piece
    // at (5, 2) red, which adds convert.wav and a "success" notification.
    void eachStepsSuccess_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<Cell>("target");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<QStringList>("notifications");
        QTest::addColumn<QList<ConvertedCell>>("converted");
        QTest::newRow("clone") << static_cast<int>(Step::clonePiece) << Cell { 2, 1 } << moveOnly
                               << QStringList {} << QList<ConvertedCell> {};
        QTest::newRow("jump") << static_cast<int>(Step::teleportPiece) << Cell { 1, 1 } << moveOnly
                              << QStringList {} << QList<ConvertedCell> {};
        QTest::newRow("convert") << static_cast<int>(Step::convertPiece) << Cell { 4, 2 } << moveAndConvert
                                 << QStringList { "success" } << byRed({ { 5, 2 } });
    }
    void eachStepsSuccess()
    {
        TutorialFixture f;
        TutorialViewModel model(&f.manager);
        QFETCH(int, step);
        QFETCH(Cell, target);
        QFETCH(QList<ConvertedCell>, converted);
        reach(model, static_cast<Step>(step));
        play(model, { 3, 2 }, target);
        QVERIFY(model.taskDone());
        QVERIFY(!model.selectedCell());
        QCOMPARE(model.board()->cellAt(target.row, target.col), CellState::player1);
        QFETCH(QStringList, sounds);
        QCOMPARE(f.sounds(), sounds);
        QFETCH(QStringList, notifications);
        QCOMPARE(f.notifications(), notifications);
        // After a single move in a fresh step, the pending list and the list kept for the step
        // hold the same cells.
        QCOMPARE(model.convertedPieces(), converted);
        QCOMPARE(model.previouslyConvertedPieces(), converted);

        // A further move of the same kind only plays the move sound again.
        f.forgetFeedback();
        // restartStep lays the step out again. Repeating the winning move now plays only move.wav
        // and sends no notification, so the first-success feedback is not repeated.
        model.restartStep(static_cast<Step>(step));
        play(model, { 3, 2 }, target);
        QCOMPARE(f.sounds(), moveOnly);
        QVERIFY(f.notifications().isEmpty());
    }

    // The last step counts conversions over all its moves: 1, then 2 more (announced cell by cell,
    // unfinished), then 3 more, which finishes it.
    void theLastStepAnnouncesEachConvertedCellOnce()
    {
        TutorialFixture f;
        TutorialViewModel model(&f.manager);
        // The convert step is played first so its conversion of (5, 2) is still pending when the
        // last step begins.
        model.showConvertStep();
        play(model, { 3, 2 }, { 4, 2 });
        model.showComplexConvertStep();
        // The new step starts with an empty list of earlier conversions and no converted cells on
        // the board.
        QVERIFY(model.previouslyConvertedPieces().isEmpty());
        QVERIFY(model.board()->convertedCells().empty());
        // A step change leaves the pending conversions to their animations.
        QCOMPARE(model.convertedPieces(), byRed({ { 5, 2 } }));
        // The guide is hidden here so the test can see it come back once the task is done.
        model.setTutorialGuide(false);
        f.forgetFeedback();

        // The first move converts (1, 1) and adds it after the pending (5, 2). One of the six
        // conversions is not enough to finish the step.
        play(model, { 3, 1 }, { 2, 1 });
        QCOMPARE(f.sounds(), moveAndConvert);
        QCOMPARE(f.notifications(), QStringList { "success" });
        QCOMPARE(model.convertedPieces(), byRed({ { 5, 2 }, { 1, 1 } }));
        QVERIFY(!model.selectedCell());
        QVERIFY(!model.taskDone());
        QVERIFY(!model.invalidMove());
        // Once wrongMoveDelay has passed, the pending list empties, but the step still remembers
        // (1, 1).
        f.clock->advance(TutorialViewModel::wrongMoveDelay);
        QVERIFY(model.convertedPieces().isEmpty());
        QCOMPARE(model.previouslyConvertedPieces(), byRed({ { 1, 1 } }));

        f.forgetFeedback();
        // Two cells convert in one move, so convert.wav and "success" each come twice.
        play(model, { 2, 1 }, { 2, 2 });
        QCOMPARE(f.sounds(), QStringList({ "move.wav", "convert.wav", "convert.wav" }));
        QCOMPARE(f.notifications(), QStringList({ "success", "success" }));
        QCOMPARE(model.convertedPieces(), byRed({ { 1, 3 }, { 2, 3 } }));
        // Each converted cell of this step is kept as a "row_col" key, so a cell converted twice
        // counts only once.
        QCOMPARE(model.uniqueCheckSet(), (QSet<QString> { "1_1", "1_3", "2_3" }));
        QVERIFY(!model.tutorialGuide());

        // An occupied target converts nothing and announces nothing; only the selection goes.
        f.forgetFeedback();
        const auto before = model.board()->state().position();
        // Here (0, 2) is occupied, so the move is refused without any error feedback.
        play(model, { 2, 2 }, { 0, 2 });
        QCOMPARE(f.sounds(), moveOnly);
        QVERIFY(f.notifications().isEmpty());
        QCOMPARE(model.board()->state().position(), before);
        QVERIFY(!model.selectedCell());

        f.forgetFeedback();
        // This move converts (0, 1), (0, 2) and (0, 3), which brings the step to six distinct
        // cells. That finishes the task and brings the guide back. The pending list still holds
        // (1, 3) and (2, 3), because no delay has passed since they were added.
        play(model, { 2, 2 }, { 1, 2 });
        QCOMPARE(f.sounds(), moveAndConvert);
        QCOMPARE(f.notifications(), QStringList { "success" });
        QVERIFY(model.taskDone());
        QVERIFY(model.tutorialGuide());
        QCOMPARE(model.previouslyConvertedPieces(),
            byRed({ { 1, 1 }, { 1, 3 }, { 2, 3 }, { 0, 1 }, { 0, 2 }, { 0, 3 } }));
        QCOMPARE(model.convertedPieces(), byRed({ { 1, 3 }, { 2, 3 }, { 0, 1 }, { 0, 2 }, { 0, 3 } }));
    }

    // NEXT lays out the next step a quarter second later and shows its guide just after; from the
    // third step the guide stays hidden. Presses before the step changes are ignored.
    void nextMovesOneStepAtATime()
    {
        // TutorialScreen owns the view model, and the test works through the model it hands out.
        // toggleGuide is called once here, before any step is played.
        TutorialFixture f;
        TutorialScreen screen;
        screen.setGameCenterManager(&f.manager);
        TutorialViewModel &model = *screen.viewModel();
        screen.toggleGuide();

        // NEXT is ignored while the step's task is open; a full second later the step has not
        // changed.
        screen.nextTapped(); // nothing done yet
        f.clock->advance(1.0);
        QCOMPARE(model.step(), Step::clonePiece);

        // Each row gives the step, the winning target from (3, 2), the step that follows, and
        // whether that step's guide appears.
        const struct
        {
            Step from;
            Cell target;
            Step to;
            bool guide;
        } steps[] = { { Step::clonePiece, { 2, 2 }, Step::teleportPiece, true },
            { Step::teleportPiece, { 1, 2 }, Step::convertPiece, true },
            { Step::convertPiece, { 4, 2 }, Step::complextConvert, false } };
        for (const auto &step : steps) {
            play(model, { 3, 2 }, step.target);
            QVERIFY(model.taskDone());
            // Two presses are made on purpose; the 2 s wait further down shows that only one step
            // change results.
            screen.nextTapped();
            screen.nextTapped();
            f.clock->advance(TutorialViewModel::nextStepDelay - 0.01);
            QCOMPARE(model.step(), step.from);
            f.clock->advance(0.01);
            QCOMPARE(model.step(), step.to);
            QVERIFY(!model.taskDone());
            // The guide stays hidden when the step changes. It appears at nextGuideDelay, counted
            // from the press, and only after the first two changes.
            QVERIFY(!model.tutorialGuide());
            f.clock->advance(TutorialScreen::nextGuideDelay - TutorialViewModel::nextStepDelay);
            QCOMPARE(model.tutorialGuide(), step.guide);
            f.clock->advance(2.0);
            QCOMPARE(model.step(), step.to);
            QCOMPARE(model.tutorialGuide(), step.guide);
            if (step.guide)
                screen.toggleGuide();
        }
        // NEXT on the last step changes nothing.
        screen.nextTapped();
        f.clock->advance(1.0);
        QCOMPARE(model.step(), Step::complextConvert);
        QVERIFY(!model.tutorialGuide());
    }

    void theEndOpensLevelOneOrGoesHome_data()
    {
        QTest::addColumn<bool>("storyMode");
        QTest::newRow("from the map") << true;
        QTest::newRow("from the menu") << false;
    }
    // Story mode decides three things. It decides whether tutorialAppear sets the current level to
    // 1 or leaves it at 5. It decides whether guideContinue pushes a level-one game after the
    // tutorial entry on the path or clears the path. It decides whether navigateToGame is set.
    // Both modes store the "tutorialDone" setting.
    void theEndOpensLevelOneOrGoesHome()
    {
        TutorialFixture f;
        QFETCH(bool, storyMode);
        f.manager.setPath({ QVariant::fromValue(PathEntry::tutorial(storyMode)) });
        f.manager.setCurrentLevel(5);
        TutorialScreen screen;
        screen.setGameCenterManager(&f.manager);
        screen.setStoryMode(storyMode);
        screen.tutorialAppear();
        QCOMPARE(f.manager.currentLevel(), storyMode ? 1 : 5);
        QVERIFY(!screen.tutorialDone());

        screen.guideContinue();
        QVERIFY(SettingsStore::shared().boolValue("tutorialDone"));
        QVERIFY(screen.tutorialDone());
        QCOMPARE(screen.viewModel()->navigateToGame(), storyMode);
        if (storyMode) {
            QCOMPARE(f.manager.path().size(), 2);
            const PathEntry game = f.manager.path().last().value<PathEntry>();
            const PathEntry expected = PathEntry::levelGame(GameLevel::level1_1);
            // The pushed entry is checked field by field against one built for level1_1.
            QCOMPARE(game.destination(), Destination::gamePage);
            QCOMPARE(game.gameType(), expected.gameType());
            QCOMPARE(game.rows(), expected.rows());
            QCOMPARE(game.cols(), expected.cols());
            QCOMPARE(game.obstacles(), expected.obstacles());
            QCOMPARE(game.level(), expected.level());
        } else {
            QVERIFY(f.manager.path().isEmpty());
        }
        // A second press does not open a second game.
        screen.guideContinue();
        // The path size is unchanged after a second press, so the first press is not repeated.
        QCOMPARE(f.manager.path().size(), storyMode ? 2 : 0);
    }

    void delayedStepsOfAClosedTutorialAreDropped()
    {
        TutorialFixture f;
        auto screen = std::make_unique<TutorialScreen>();
        screen->setGameCenterManager(&f.manager);
        // Finishing the clone and pressing NEXT schedules the next step. The wrong move to (0, 0)
        // schedules its reset. Destroying the screen must leave neither of these on the fake
        // clock.
        play(*screen->viewModel(), { 3, 2 }, { 2, 2 });
        screen->nextTapped();
        play(*screen->viewModel(), { 3, 2 }, { 0, 0 });
        screen.reset();
        f.clock->advance(1.0);
        QCOMPARE(f.clock->pendingCount(), 0);
    }

    void textsFollowTheLanguage()
    {
        TutorialFixture f;
        AppLanguageManager language;
        TutorialScreen screen;
        screen.setLanguageManager(&language);
        // The title is translated from its key. In English it is neither empty nor the raw key,
        // and after switching to zh-Hans it is different and still not the key.
        language.setLanguage("en");
        const QString english = screen.tutorialTitle();
        QVERIFY(!english.isEmpty() && english != "SELECT_PIECE");
        language.setLanguage("zh-Hans");
        QVERIFY(screen.tutorialTitle() != english);
        QVERIFY(screen.tutorialTitle() != "SELECT_PIECE");
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT test class is
// declared in this .cpp file.
QTEST_MAIN(TutorialModelTest)
#include "tst_tutorialmodel.moc"
