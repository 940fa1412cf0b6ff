/*
 * Checks two ways startup is kept cheap: trimming the heap after game screens close, and running
 * work only after a window's first frame. The trim test drives a GameCenterManager through open,
 * next and home steps. It checks that no trim happens straight away, then advances a fake clock by
 * HeapTrimmer::delaySeconds and counts the trims. The frame test shows a real QQuickWindow and
 * checks that the deferred step runs exactly once, even after a later frame.
 */
#include "app/FirstFrame.h"
#include "app/HeapTrimmer.h"
#include "match/GameCenterManager.h"
#include "navigation/Destination.h"
#include "support/FakeScheduler.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// What the application defers or trims to start quickly and stay small.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row changes the navigation path; `trims` is how often the heap is trimmed afterwards.
    void heapIsTrimmedOnceAfterScreensClose_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("trims");
        QTest::newRow("opening a screen keeps the heap") << QStringList { "open" } << 0;
        QTest::newRow("closing it trims") << QStringList { "open", "home" } << 1;
        QTest::newRow("the next level in place of a game trims") << QStringList { "open", "next" } << 1;
        // Two closings before the delay ends add up to one trim, not two.
        QTest::newRow("closings in a row trim once") << QStringList { "open", "next", "home" } << 1;
        QTest::newRow("home when already home keeps the heap") << QStringList { "home" } << 0;
    }
    void heapIsTrimmedOnceAfterScreensClose()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, trims);
        // Time moves only through this clock's advance call below, so the test never waits in real
        // time.
        ScopedFakeScheduler clock;
        GameCenterManager manager { CellState::player1 };
        int trimmed = 0;
        // The callback counts trims instead of touching the real heap, so the count can be
        // compared against the row's trims.
        HeapTrimmer trimmer(manager, [&trimmed] { ++trimmed; });
        for (const QString &step : steps) {
            if (step == "open")
                Navigation::push(manager, PathEntry::levelGame(GameLevel::level1_7));
            else if (step == "next")
                Navigation::replaceTop(manager, PathEntry::levelGame(GameLevel::level2_1));
            else
                manager.goHome();
        }
        // Not while the closed screen may still be on its way out.
        QCOMPARE(trimmed, 0);
        // One delay after the last step. For example, open, next, home gives 1 trim and open alone
        // gives 0.
        clock->advance(HeapTrimmer::delaySeconds);
        QCOMPARE(trimmed, trims);
    }

    void deferredStepRunsOnceAfterTheFirstFrame()
    {
        QQuickWindow window;
        window.resize(100, 100);
        int runs = 0;
        afterFirstFrame(window, [&runs] { ++runs; });
        // Registering the step must not run it; it waits until the window has drawn.
        QCOMPARE(runs, 0);
        window.show();
        // Polls the event loop until the first frame has been shown and the step has run.
        QTRY_COMPARE(runs, 1);
        // Forces a second swapped frame and then drains pending events, so a second run would show
        // up as runs == 2.
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        window.update();
        QVERIFY(frames.wait());
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startupcosts.moc"
