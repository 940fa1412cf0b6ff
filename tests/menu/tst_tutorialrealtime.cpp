// The tutorial with its real animations and the real clock: after every move, once the screen is
// still, each cell shows the gem the board holds, read from the window's pixels.
#include "TutorialDriver.h"
#include "game/QuietFeedback.h"
#include "platform/SettingsStore.h"
#include "support/DrawnPieces.h"
#include "support/QmlWarnings.h"
#include "support/RealTimeScreen.h"

#include <QTemporaryDir>
#include <QTest>

class TutorialRealTimeTest : public QObject
{
    Q_OBJECT

private:
    // The cells whose gem differs from the board, as "row,col: drawn / board".
    static QStringList differences(TutorialDriver &tutorial)
    {
        const QImage image = realtime::grab(&tutorial.view);
        QStringList found;
        Board *board = tutorial.model->board();
        for (int row = 0; row < board->rows(); ++row) {
            for (int col = 0; col < board->cols(); ++col) {
                CellState expected = board->cellAt(row, col);
                if (expected == CellState::obstacle)
                    expected = CellState::empty;
                const QRect area = realtime::areaOf(&tutorial.view, tutorial.slot(row, col), image);
                const drawnpieces::Reading drawn = drawnpieces::read(image, area);
                if (drawn.side != expected)
                    found << QStringLiteral("%1,%2: %3 / %4")
                                 .arg(row)
                                 .arg(col)
                                 .arg(drawn.describe())
                                 .arg(rawValue(expected));
            }
        }
        return found;
    }

    static void expectStillAndTrue(TutorialDriver &tutorial)
    {
        QCOMPARE(realtime::waitUntilStill(tutorial.boardItem()), QStringList {});
        QCOMPARE(differences(tutorial), QStringList {});
    }

    static void next(TutorialDriver &tutorial, bool guideFollows)
    {
        const int step = tutorial.model->stepValue();
        QVERIFY(tutorial.tap("nextButton"));
        QVERIFY(realtime::waitFor([&] { return tutorial.model->stepValue() == step + 1; }));
        if (guideFollows) {
            QVERIFY(realtime::waitFor([&] {
                return tutorial.item("tutorialGuide") && tutorial.item("tutorialGuide")->opacity() == 1;
            }));
            QVERIFY(tutorial.tap("guideButton"));
            QVERIFY(realtime::waitFor([&] { return !tutorial.item("tutorialGuide"); }));
        }
    }

private slots:
    void everyStepDrawsTheBoard()
    {
        QTemporaryDir dir;
        SettingsStore::useFile(dir.filePath("settings.ini"));
        realtime::RealClock clock;
        QuietFeedback quiet;
        GameCenterManager manager(CellState::player1);
        TutorialDriver tutorial(manager, QSize(390, 844), false);
        QVERIFY2(tutorial.model, qPrintable(tutorial.errors()));
        QVERIFY(tutorial.tap("guideButton"));
        QVERIFY(realtime::waitFor([&] { return !tutorial.item("tutorialGuide"); }));
        expectStillAndTrue(tutorial);

        tutorial.play({ 3, 2 }, { 2, 2 });
        expectStillAndTrue(tutorial);
        next(tutorial, true);
        expectStillAndTrue(tutorial);

        // A wrong jump is taken back a moment later.
        tutorial.play({ 3, 2 }, { 2, 3 });
        QVERIFY(realtime::waitFor([&] { return !tutorial.model->invalidMove(); }));
        expectStillAndTrue(tutorial);
        tutorial.play({ 3, 2 }, { 1, 2 });
        expectStillAndTrue(tutorial);
        next(tutorial, true);

        tutorial.play({ 3, 2 }, { 4, 2 });
        QCOMPARE(tutorial.model->board()->cellAt(5, 2), CellState::player1);
        expectStillAndTrue(tutorial);
        next(tutorial, false);
        expectStillAndTrue(tutorial);

        // The last step: one conversion, two more right after it (while the first still plays),
        // then three, which ends the tutorial under its final guide.
        tutorial.play({ 3, 1 }, { 2, 1 });
        tutorial.play({ 2, 1 }, { 2, 2 });
        expectStillAndTrue(tutorial);
        tutorial.play({ 2, 2 }, { 1, 2 });
        QVERIFY(tutorial.model->taskDone());
        QVERIFY(realtime::waitFor([&] { return tutorial.model->convertedPieces().isEmpty(); }));
        SettingsStore::useFile({});
    }
};

VELLMOOR_QML_TEST_MAIN(TutorialRealTimeTest)
#include "tst_tutorialrealtime.moc"
