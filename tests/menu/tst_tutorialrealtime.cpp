// The tutorial with its real animations and the real clock: after every move, once the screen is
// still, each cell draws what the board holds.
#include "TutorialDriver.h"
#include "game/QuietFeedback.h"
#include "platform/SettingsStore.h"

#include <QTemporaryDir>
#include <QTest>

class TutorialRealTimeTest : public QObject
{
    Q_OBJECT

private:
    // Waits for the conversions to end and the drawing to agree with the board, then checks that it
    // stays so.
    static void expectStillAndTrue(TutorialDriver &tutorial)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!tutorial.converting() && tutorial.differences().isEmpty(), 4000);
        QTest::qWait(300);
        QCOMPARE(tutorial.differences(), QStringList {});
    }

    static void next(TutorialDriver &tutorial, bool guideFollows)
    {
        const int step = tutorial.model->stepValue();
        QVERIFY(tutorial.tap("nextButton"));
        QTRY_COMPARE(tutorial.model->stepValue(), step + 1);
        if (guideFollows) {
            QTRY_VERIFY(tutorial.item("tutorialGuide") && tutorial.item("tutorialGuide")->opacity() == 1);
            QVERIFY(tutorial.tap("guideButton"));
            QTRY_VERIFY(!tutorial.item("tutorialGuide"));
        }
    }

private slots:
    void everyStepDrawsTheBoard()
    {
        QTemporaryDir dir;
        SettingsStore::useFile(dir.filePath("settings.ini"));
        QuietFeedback quiet;
        GameCenterManager manager(CellState::player1);
        TutorialDriver tutorial(manager, QSize(390, 844), false);
        QVERIFY2(tutorial.model, qPrintable(tutorial.errors()));
        QVERIFY(tutorial.tap("guideButton"));
        QTRY_VERIFY(!tutorial.item("tutorialGuide"));
        expectStillAndTrue(tutorial);

        tutorial.play({ 3, 2 }, { 2, 2 });
        expectStillAndTrue(tutorial);
        next(tutorial, true);
        expectStillAndTrue(tutorial);

        // A wrong jump is played back a moment later.
        tutorial.play({ 3, 2 }, { 2, 3 });
        QTRY_VERIFY(!tutorial.model->invalidMove());
        expectStillAndTrue(tutorial);
        tutorial.play({ 3, 2 }, { 1, 2 });
        expectStillAndTrue(tutorial);
        next(tutorial, true);

        tutorial.play({ 3, 2 }, { 4, 2 });
        QCOMPARE(tutorial.model->board()->cellAt(5, 2), CellState::player1);
        expectStillAndTrue(tutorial);
        next(tutorial, false);
        expectStillAndTrue(tutorial);

        // The last step: a move converting one, one converting two right after, one converting three.
        tutorial.play({ 3, 1 }, { 2, 1 });
        tutorial.play({ 2, 1 }, { 2, 2 });
        expectStillAndTrue(tutorial);
        tutorial.play({ 2, 2 }, { 1, 2 });
        QVERIFY(tutorial.model->taskDone());
        expectStillAndTrue(tutorial);
        SettingsStore::useFile({});
    }
};

QTEST_MAIN(TutorialRealTimeTest)
#include "tst_tutorialrealtime.moc"
