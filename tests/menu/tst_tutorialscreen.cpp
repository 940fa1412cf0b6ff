// The tutorial's real QML, offscreen, played through by taps on the fake clock.
#include "TutorialDriver.h"
#include "TutorialFixture.h"
#include "app/navigation/Destination.h"
#include "game/ScreenTaps.h"
#include "services/language/AppLanguageManager.h"

#include <QTest>

namespace {

const QSize phone(390, 844);

} // namespace

class TutorialScreenTest : public QObject
{
    Q_OBJECT

private:
    // The animation the piece of a cell plays.
    static QString pieceAnimation(TutorialDriver &tutorial, int row, int col)
    {
        for (QQuickItem *layer : tutorial.cellView(row, col)->childItems()) {
            for (QQuickItem *piece : layer->childItems()) {
                if (piece->property("choice").isValid())
                    return piece->property("choice").toMap().value("name").toString();
            }
        }
        return {};
    }

    // The guide of the current step is up; its button hides it and frees the board.
    static void readGuide(TutorialDriver &tutorial, SteppedAnimationDriver &frames, const char *titleKey)
    {
        frames.step(600);
        QVERIFY(tutorial.item("tutorialGuide"));
        QCOMPARE(tutorial.text("guideTitle"), localized(titleKey, "en").toUpper());
        QVERIFY(!tutorial.item("tutorialHeader"));
        QVERIFY(!tutorial.item("nextButton"));
        QVERIFY(tutorial.tap("guideButton"));
        frames.step(600);
        QVERIFY(!tutorial.item("tutorialGuide"));
        QVERIFY(tutorial.item("tutorialHeader"));
    }

    // A wrong move: error feedback, the red pieces shake, and 0.75 s later the step is laid out again.
    static void wrongMove(
        TutorialFixture &f, TutorialDriver &tutorial, SteppedAnimationDriver &frames, Cell to)
    {
        const Position laidOut = tutorial.model->board()->state().position();
        f.forgetFeedback();
        tutorial.play({ 3, 2 }, to);
        QCOMPARE(f.sounds(), QStringList { "move.wav" });
        QCOMPARE(f.notifications(), QStringList { "error" });
        QCOMPARE(tutorial.cellView(3, 2)->property("isShaking").toBool(), true);
        QCOMPARE(tutorial.cellView(3, 2)->property("isSelected").toBool(), true);
        frames.step(200);
        f.clock->advance(0.74);
        QVERIFY(tutorial.model->invalidMove());
        f.clock->advance(0.01);
        frames.step(600);
        QCOMPARE(tutorial.cellView(3, 2)->property("isShaking").toBool(), false);
        QCOMPARE(tutorial.cellView(3, 2)->property("isSelected").toBool(), false);
        QCOMPARE(tutorial.model->board()->state().position(), laidOut);
    }

    // NEXT, then the next step a quarter second later.
    static void next(TutorialFixture &f, TutorialDriver &tutorial, SteppedAnimationDriver &frames)
    {
        QVERIFY(tutorial.item("nextButton")->isEnabled());
        const int step = tutorial.model->stepValue();
        QVERIFY(tutorial.tap("nextButton"));
        QVERIFY(tutorial.tap("nextButton")); // ignored: one press, one step
        f.clock->advance(0.25);
        QCOMPARE(tutorial.model->stepValue(), step + 1);
        f.clock->advance(0.05);
        frames.step(16);
        QVERIFY(!tutorial.item("nextButton") || !tutorial.item("nextButton")->isEnabled());
        f.clock->advance(2.0);
        QCOMPARE(tutorial.model->stepValue(), step + 1);
    }

private slots:
    void allFourStepsByTaps_data()
    {
        QTest::addColumn<bool>("storyMode");
        QTest::newRow("from the map") << true;
        QTest::newRow("from the menu") << false;
    }
    void allFourStepsByTaps()
    {
        TutorialFixture f;
        SteppedAnimationDriver frames;
        AppLanguageManager language;
        QFETCH(bool, storyMode);
        f.manager.setPath({ QVariant::fromValue(PathEntry::tutorial(storyMode)) });
        TutorialDriver tutorial(f.manager, phone, storyMode, &language);
        QVERIFY2(tutorial.model, qPrintable(tutorial.errors()));
        QCOMPARE(f.manager.currentLevel(), storyMode ? 1 : 0);
        QVERIFY(!tutorial.item("closeButton"));

        // The guide lies over the board and takes its taps.
        tutorial.tapCell(3, 2);
        QVERIFY(!tutorial.model->selectedCell());
        readGuide(tutorial, frames, "TUTORIAL_TITLE_CLONEPIECE");
        QCOMPARE(tutorial.text("tutorialTitle"), localized("SELECT_PIECE", "en"));
        QVERIFY(!tutorial.item("nextButton")->isEnabled());

        // Clone.
        wrongMove(f, tutorial, frames, { 1, 2 });
        f.forgetFeedback();
        tutorial.play({ 3, 2 }, { 2, 1 });
        QCOMPARE(f.sounds(), QStringList { "move.wav" });
        QVERIFY(f.notifications().isEmpty());
        QCOMPARE(f.impacts(), 2);
        QCOMPARE(tutorial.text("tutorialTitle"), localized("WELL_DONE", "en"));
        QCOMPARE(tutorial.text("tutorialSubtitle"), localized("YOU_CLONED_WYRL", "en"));
        next(f, tutorial, frames);
        readGuide(tutorial, frames, "TUTORIAL_TITLE_TELEPORTPIECE");

        // Jump.
        wrongMove(f, tutorial, frames, { 2, 2 });
        f.forgetFeedback();
        tutorial.play({ 3, 2 }, { 1, 2 });
        QCOMPARE(f.sounds(), QStringList { "move.wav" });
        QCOMPARE(tutorial.model->board()->cellAt(3, 2), CellState::empty);
        next(f, tutorial, frames);
        readGuide(tutorial, frames, "TUTORIAL_TITLE_CONVERTPIECE");

        // Convert one.
        wrongMove(f, tutorial, frames, { 2, 2 });
        f.forgetFeedback();
        tutorial.play({ 3, 2 }, { 4, 2 });
        QCOMPARE(f.sounds(), QStringList({ "move.wav", "convert.wav" }));
        QCOMPARE(f.notifications(), QStringList { "success" });
        QCOMPARE(tutorial.model->board()->cellAt(5, 2), CellState::player1);
        // The converted gem plays its change of side from the tutorial's own list, which it leaves
        // when the change is over.
        QCOMPARE(pieceAnimation(tutorial, 5, 2), QString("blueToRed"));
        f.clock->advance(0.5);
        QVERIFY(tutorial.model->convertedPieces().isEmpty());
        QCOMPARE(pieceAnimation(tutorial, 5, 2), QString("redDefault"));
        QCOMPARE(tutorial.text("tutorialSubtitle"), localized("YOU_TURNED_BLUE_RED", "en"));
        next(f, tutorial, frames);

        // The last step has no guide of its own before it; the board is free at once.
        frames.step(600);
        QVERIFY(!tutorial.item("tutorialGuide"));
        QVERIFY(!tutorial.item("nextButton"));
        QCOMPARE(tutorial.text("tutorialTitle"), localized("ONE_MORE", "en"));
        f.forgetFeedback();
        tutorial.play({ 3, 1 }, { 2, 1 });
        tutorial.play({ 2, 1 }, { 2, 2 });
        QCOMPARE(f.sounds().count("convert.wav"), 3);
        QCOMPARE(f.notifications(), QStringList({ "success", "success", "success" }));
        QVERIFY(!tutorial.item("tutorialGuide"));
        f.clock->advance(0.75);
        f.forgetFeedback();
        tutorial.play({ 2, 2 }, { 1, 2 });
        QCOMPARE(f.sounds(), QStringList({ "move.wav", "convert.wav" }));
        QCOMPARE(tutorial.model->board()->pieceCounts().player2, 0);

        // The final guide, then the way out.
        frames.step(600);
        QCOMPARE(tutorial.text("guideTitle"), localized("TUTORIAL_TITLE_COMPLEXCONVERT", "en").toUpper());
        QCOMPARE(tutorial.text("guideText"), localized("TUTORIAL_COMPLEXCONVERT", "en"));
        QVERIFY(!SettingsStore::shared().boolValue("tutorialDone"));
        QVERIFY(tutorial.tap("guideButton"));
        QVERIFY(SettingsStore::shared().boolValue("tutorialDone"));
        if (storyMode) {
            QCOMPARE(f.manager.currentLevel(), 1);
            QCOMPARE(f.manager.path().size(), 2);
            QCOMPARE(f.manager.path().last().value<PathEntry>().level(), 1);
            QVERIFY(Navigation::isGamePage(f.manager.path().last()));
        } else {
            QVERIFY(f.manager.path().isEmpty());
        }
    }

    void theCloseButtonOnlyAfterTheTutorialWasFinished()
    {
        TutorialFixture f;
        SteppedAnimationDriver frames;
        {
            TutorialDriver first(f.manager, phone, false);
            QVERIFY2(first.model, qPrintable(first.errors()));
            QVERIFY(!first.item("closeButton"));
        }
        SettingsStore::shared().setBool("tutorialDone", true);
        f.manager.setPath({ QVariant::fromValue(PathEntry::tutorial(false)) });
        TutorialDriver again(f.manager, phone, false);
        QVERIFY(again.item("closeButton"));
        // Above the guide, so it works while the guide shows.
        QVERIFY(again.item("tutorialGuide"));
        QVERIFY(again.tap("closeButton"));
        QVERIFY(f.manager.path().isEmpty());
    }
};

QTEST_MAIN(TutorialScreenTest)
#include "tst_tutorialscreen.moc"
