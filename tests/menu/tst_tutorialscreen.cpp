// The tutorial's real QML, offscreen, played through by taps on the fake clock.
#include "TutorialDriver.h"
#include "TutorialFixture.h"
#include "game/ScreenTaps.h"
#include "navigation/Destination.h"
#include "services/language/AppLanguageManager.h"
#include "support/KitButtons.h"
#include "support/QmlWarnings.h"

#include <QJSValue>
#include <QTest>

namespace {

const QSize phone(390, 844);

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The guide now shown keeps the board in view: its words and title inside their panel, at a size
// that reads, and neither the panel nor the hero nor the button over the board's cells.
void guideClearOfTheBoard(TutorialDriver &tutorial, const QString &where)
{
    QQuickItem *panel = tutorial.item("guidePanel");
    QQuickItem *words = tutorial.item("guideText");
    QQuickItem *title = tutorial.item("guideTitle");
    QVERIFY2(panel && words && title, qPrintable(where));
    const QRectF board = sceneRect(tutorial.boardItem());
    for (const char *name : { "guidePanel", "guideHero", "guideButton" })
        QVERIFY2(!sceneRect(tutorial.item(name)).intersects(board),
            qPrintable(where + ": " + name + " over the board"));
    const QRectF inside = sceneRect(panel);
    for (QQuickItem *text : { title, words }) {
        const QString name = where + ": " + text->objectName();
        // What the text draws: its lines, centred across it, at its top or around its middle.
        const QSizeF content(
            text->property("contentWidth").toDouble(), text->property("contentHeight").toDouble());
        const bool middle = text->property("verticalAlignment").toInt() == Qt::AlignVCenter;
        const QRectF drawn(QPointF((text->width() - content.width()) / 2,
                               middle ? (text->height() - content.height()) / 2 : 0),
            content);
        QVERIFY2(inside.contains(text->mapRectToScene(drawn)), qPrintable(name + " outside its panel"));
        QVERIFY2(!text->property("truncated").toBool(), qPrintable(name + " cut short"));
    }
    const int wordSize = words->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
    QVERIFY2(wordSize >= 11, qPrintable(where + ": words at " + QString::number(wordSize)));
}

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

    // Every guide of the tutorial in every language at both phone sizes, the close button shown
    // (a tutorial finished before) as well: the board stays in view between the guide's parts.
    void guidesLeaveTheBoardInView_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("screenSize");
        for (const QString &code : AppLanguageManager::availableLanguages())
            for (const QSize size : { QSize(390, 844), QSize(375, 667) })
                QTest::addRow("%s at %dx%d", qPrintable(code), size.width(), size.height()) << code << size;
    }
    void guidesLeaveTheBoardInView()
    {
        QFETCH(QString, language);
        QFETCH(QSize, screenSize);
        TutorialFixture f;
        SettingsStore::shared().setBool("tutorialDone", true);
        SteppedAnimationDriver frames;
        AppLanguageManager languages;
        languages.setLanguage(language);
        TutorialDriver tutorial(f.manager, screenSize, false, &languages);
        QVERIFY2(tutorial.model, qPrintable(tutorial.errors()));
        const auto guide = [&](const char *step) {
            frames.step(600);
            guideClearOfTheBoard(tutorial, step);
        };
        const auto nextGuide = [&](const char *step, Cell to) {
            QVERIFY(tutorial.tap("guideButton"));
            frames.step(600);
            tutorial.play({ 3, 2 }, to);
            f.clock->advance(0.5);
            QVERIFY(tutorial.tap("nextButton"));
            f.clock->advance(0.3);
            guide(step);
        };
        guide("clone");
        nextGuide("jump", { 2, 1 });
        nextGuide("convert", { 1, 2 });
        QVERIFY(tutorial.tap("guideButton"));
        frames.step(600);
        tutorial.play({ 3, 2 }, { 4, 2 });
        f.clock->advance(0.5);
        QVERIFY(tutorial.tap("nextButton"));
        f.clock->advance(0.3);
        frames.step(600);
        tutorial.play({ 3, 1 }, { 2, 1 });
        tutorial.play({ 2, 1 }, { 2, 2 });
        f.clock->advance(0.75);
        tutorial.play({ 2, 2 }, { 1, 2 });
        guide("final");
    }

    // NEXT waits greyed while the step's task is open: drawn and outlined, its word readable,
    // yet plainly not the bright button it becomes once the task is done.
    void nextWaitsVisiblyUntilTheTaskIsDone()
    {
        TutorialFixture f;
        SteppedAnimationDriver frames;
        TutorialDriver tutorial(f.manager, phone, false);
        QVERIFY2(tutorial.model, qPrintable(tutorial.errors()));
        QVERIFY(tutorial.tap("guideButton"));
        frames.step(600);
        QQuickItem *next = tutorial.item("nextButton");
        QVERIFY(next);
        const QRect area = sceneRect(next).toAlignedRect();
        // The face a quarter along the capsule, below its gloss; the outline just left of its end.
        const QPoint face(area.left() + area.width() / 4, area.top() + area.height() * 3 / 4);
        const QPoint outline(area.left() - 2, area.center().y());
        const QPoint beside(area.left() - 30, area.center().y());
        const QImage waiting = tutorial.view.grabWindow();
        QVERIFY(!next->isEnabled());
        tutorial.play({ 3, 2 }, { 2, 1 });
        frames.step(600);
        QVERIFY(next->isEnabled());
        const QImage ready = tutorial.view.grabWindow();

        const QColor waitingFace(waiting.pixel(face)), readyFace(ready.pixel(face));
        QVERIFY2(waitingFace.hsvSaturationF() < readyFace.hsvSaturationF() * 0.6,
            qPrintable(waitingFace.name() + " / " + readyFace.name()));
        QVERIFY2(waitingFace.lightnessF() - QColor(waiting.pixel(beside)).lightnessF() > 0.2,
            qPrintable(waitingFace.name() + " on " + QColor(waiting.pixel(beside)).name()));
        QVERIFY2(QColor(waiting.pixel(outline)).lightnessF() < 0.1, "no outline");
        // The word: its lightest pixel stands out of the greyed face.
        double lightest = 0;
        for (int x = area.left() + area.width() / 3; x < area.right() - area.width() / 3; ++x)
            lightest = std::max(lightest, double(QColor(waiting.pixel(x, area.center().y())).lightnessF()));
        QVERIFY2(lightest - waitingFace.lightnessF() > 0.2, qPrintable(QString::number(lightest)));
    }

    // The guide's button and NEXT are the kit's buttons, and answer a finger like them.
    void buttonsAnswerAFinger()
    {
        TutorialFixture f;
        SteppedAnimationDriver frames;
        TutorialDriver tutorial(f.manager, phone, false);
        QVERIFY2(tutorial.model, qPrintable(tutorial.errors()));
        frames.step(600);
        kitbuttons::allAnswerAFinger(tutorial.window, tutorial.item("tutorialGuide"), frames, 1);
        QVERIFY(tutorial.item("tutorialGuide"));
        QVERIFY(tutorial.tap("guideButton"));
        frames.step(600);
        // Waiting, NEXT takes no finger.
        QCOMPARE(kitbuttons::shown(tutorial.root).size(), 0);
        tutorial.play({ 3, 2 }, { 2, 1 });
        kitbuttons::allAnswerAFinger(tutorial.window, tutorial.root, frames, 1);
        QCOMPARE(tutorial.model->stepValue(), 0);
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

VELLMOOR_QML_TEST_MAIN(TutorialScreenTest)
#include "tst_tutorialscreen.moc"
