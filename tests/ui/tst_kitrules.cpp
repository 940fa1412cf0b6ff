/*
 * Unit-tests the view kit's plain rules and small controllers without a QML engine: ScrollDriver
 * timing, the KitRules padding, radius, shadow alpha and line-joining helpers, ToggleSwitch,
 * LottiePlayback, the delayed flag setter, StoryVideo's end reporting, and the resource file
 * cache. Timed behaviour runs under ScopedFakeScheduler, whose advance moves the shared clock, so
 * delays such as the one-second scroll wait are checked to a hundredth of a second. FlagHolder
 * records the scheduler time of every write for the delay tests. The cache is pointed at the
 * test's temporary directory before the first slot and again after every slot, because two slots
 * redirect it to their own directories.
 */
#include "support/ConsoleCapture.h"
#include "support/FakeScheduler.h"
#include "ui/Delay.h"
#include "ui/KitRules.h"
#include "ui/LottiePlayback.h"
#include "ui/ResourceFileCache.h"
#include "ui/ScrollDriver.h"
#include "ui/StoryVideo.h"
#include "ui/ToggleSwitch.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Records every write of its flag, also writes of a value it already has.
class FlagHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool flag READ flag WRITE setFlag)

public:
    bool flag() const { return m_flag; }
    // Each write, even of an unchanged value, appends the shared scheduler's current time, so two
    // deliveries of true show as two entries, e.g. {1.0, 1.4}.
    void setFlag(bool value)
    {
        m_flag = value;
        writes.append(Scheduler::shared().now());
    }
    // Public so that tests read the write times directly.
    QList<double> writes;

private:
    bool m_flag = false;
};

class KitRulesTest : public QObject
{
    Q_OBJECT

    // A file where a story video is asked for: its rules look only at whether it is there.
    static QString storyFileIn(const QTemporaryDir &dir)
    {
        // Writes a single byte to story.mp4 in the given directory. The path is returned only if
        // both the open and the one-byte write succeed; otherwise an empty string is returned,
        // which callers verify against.
        const QString path = dir.filePath("story.mp4");
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1 ? path : QString();
    }

private slots:
    // Copies of bundled media never go to the real cache.
    void initTestCase() { resourcefilecache::useDirectory(m_cache.path()); }
    // Restores the cache after every slot, because bundledStoryPlaysFromALocalCopy and
    // resourceCopyIsMadeOnceAndMendedWhenBroken point it at their own temporary directories, which
    // are deleted when those slots return.
    void cleanup() { resourcefilecache::useDirectory(m_cache.path()); }

    void scrollDuration_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("expected");
        // With a screen of 800 and a maximum of 6 s, a move takes the maximum times its share of
        // the screen, and any nonzero move counts as at least a quarter screen. For example,
        // 300/800 × 6 = 2.25, 50 is raised to 200 giving 1.5, and 2000 is capped at one screen
        // giving 6. A zero distance stays 0.
        QTest::newRow("no move") << 0.0 << 0.0;
        QTest::newRow("short move takes a quarter") << 50.0 << 1.5;
        QTest::newRow("exactly a quarter screen") << 200.0 << 1.5;
        QTest::newRow("proportional share") << 300.0 << 2.25;
        QTest::newRow("upwards as downwards") << -300.0 << 2.25;
        QTest::newRow("one screen") << 800.0 << 6.0;
        QTest::newRow("beyond a screen is capped") << 2000.0 << 6.0;
    }
    void scrollDuration()
    {
        QFETCH(double, distance);
        QFETCH(double, expected);
        // The start position is 0 and the end is the row's distance, so the sign of the distance
        // also tests direction.
        QCOMPARE(ScrollDriver::moveDuration(0, distance, 800, 6.0), expected);
    }

    void scrollMoveWaitsOneSecondThenAnimates()
    {
        ScopedFakeScheduler clock;
        ScrollDriver driver;
        driver.setProperty("animationDuration", 6.0);
        driver.setProperty("screenHeight", 800.0);
        QSignalSpy moves(&driver, &ScrollDriver::moveRequested);
        QSignalSpy jumps(&driver, &ScrollDriver::jumpRequested);
        // Target 300 from 0 on an 800 screen: after exactly one second a single move to (0,300) is
        // requested, lasting 2.25 s as in the proportional row. No jump occurs.
        driver.update(QPointF(0, 0), QPointF(0, 300), false);
        clock->advance(0.99);
        QCOMPARE(moves.count(), 0);
        clock->advance(0.01);
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.at(0).at(0).toPointF(), QPointF(0, 300));
        QCOMPARE(moves.at(0).at(1).toDouble(), 2.25);
        QCOMPARE(jumps.count(), 0);
    }

    void scrollByThePlayerDuringTheDelayCancelsTheMove()
    {
        ScopedFakeScheduler clock;
        ScrollDriver driver;
        driver.setProperty("animationDuration", 6.0);
        QSignalSpy moves(&driver, &ScrollDriver::moveRequested);
        driver.update(QPointF(0, 0), QPointF(0, 300), false);
        clock->advance(0.5);
        // The container writes the player's scroll back as the new target.
        driver.update(QPointF(0, 40), QPointF(0, 40), false);
        clock->advance(5);
        QCOMPARE(moves.count(), 0);
        // A newer outside target still moves, once.
        driver.update(QPointF(0, 40), QPointF(0, 300), false);
        driver.update(QPointF(0, 40), QPointF(0, 200), false);
        clock->advance(1);
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.at(0).at(0).toPointF(), QPointF(0, 200));
    }

    void scrollAxisDecidesWhichDistanceCounts()
    {
        ScopedFakeScheduler clock;
        ScrollDriver driver;
        driver.setProperty("animationDuration", 6.0);
        // With vertical off, only the x distance counts. A target that differs only in y has zero
        // distance along the axis and is placed at once through jumpRequested.
        driver.setProperty("vertical", false);
        QSignalSpy moves(&driver, &ScrollDriver::moveRequested);
        QSignalSpy jumps(&driver, &ScrollDriver::jumpRequested);
        // Only y differs: a horizontal container places at once.
        driver.update(QPointF(10, 0), QPointF(10, 500), false);
        QCOMPARE(jumps.count(), 1);
        driver.update(QPointF(0, 0), QPointF(400, 0), false);
        clock->advance(1.0);
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.at(0).at(1).toDouble(), 3.0);
    }

    void scrollStopKeepsPositionAndIgnoresTarget()
    {
        ScopedFakeScheduler clock;
        ScrollDriver driver;
        driver.setProperty("animationDuration", 6.0);
        QSignalSpy stops(&driver, &ScrollDriver::stopRequested);
        QSignalSpy moves(&driver, &ScrollDriver::moveRequested);
        QSignalSpy jumps(&driver, &ScrollDriver::jumpRequested);
        // The third argument set to true asks for a stop. One stopRequested arrives, and neither a
        // move nor a jump follows within 5 s, even though the target differs.
        driver.update(QPointF(0, 100), QPointF(0, 700), true);
        clock->advance(5);
        QCOMPARE(stops.count(), 1);
        QCOMPARE(moves.count() + jumps.count(), 0);
    }

    void strokeOnlyPadsWhenItHasWidth_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("padding");
        // Padding is twice the stroke size, and any size of zero or below pads nothing: 3 gives 6,
        // −2 gives 0.
        QTest::newRow("none") << 0.0 << 0.0;
        QTest::newRow("negative") << -2.0 << 0.0;
        QTest::newRow("one point") << 1.0 << 2.0;
        QTest::newRow("three points") << 3.0 << 6.0;
    }
    void strokeOnlyPadsWhenItHasWidth()
    {
        QFETCH(double, size);
        QFETCH(double, padding);
        QCOMPARE(KitRules::strokePadding(size), padding);
    }

    void capsuleRadiusIsLimitedByShorterSide()
    {
        // The radius is capped at half the shorter of the first two arguments. A side of 56 limits
        // a requested 50 to 28; sides of 100 or 160 allow the full 50.
        QCOMPARE(KitRules::cornerRadius(240, 56, 50), 28.0);
        QCOMPARE(KitRules::cornerRadius(240, 100, 50), 50.0);
        QCOMPARE(KitRules::cornerRadius(240, 160, 50), 50.0);
    }

    // A soft shadow's layers, all stacked, reach the shadow's own alpha, however many there are.
    void stackedShadowLayersReachTheirTotal_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("layers");
        QTest::addColumn<double>("stacked");
        QTest::newRow("one layer is the total") << 0.45 << 1 << 0.45;
        QTest::newRow("eight layers") << 0.45 << 8 << 0.45;
        QTest::newRow("two faint layers") << 0.25 << 2 << 0.25;
        QTest::newRow("opaque stays opaque") << 1.0 << 8 << 1.0;
        QTest::newRow("above one is clamped") << 1.5 << 4 << 1.0;
        QTest::newRow("no layers, nothing") << 0.45 << 0 << 0.0;
    }
    void stackedShadowLayersReachTheirTotal()
    {
        QFETCH(double, total);
        QFETCH(int, layers);
        QFETCH(double, stacked);
        // n layers of alpha a let (1 − a)^n through, so stacked coverage is 1 − (1 − a)^n. For a
        // total of 0.45 over 8 layers, a must be about 1 − 0.55^(1/8) ≈ 0.072. Totals above 1
        // stack to 1. With zero layers the loop never runs, so coverage is 0.
        const double each = KitRules::layerAlpha(total, layers);
        double through = 1;
        for (int i = 0; i < layers; ++i)
            through *= 1 - each;
        QVERIFY2(qAbs((1 - through) - stacked) < 1e-9, qPrintable(QString::number(1 - through)));
    }

    // The joiner (U+2060, drawn as nothing) goes between the last two characters where a line could
    // otherwise break and leave one of them alone; nowhere else.
    void lastTwoCharactersAreJoinedWhereAnyBreakIsAllowed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // wj is U+2060, the word joiner. Each line's last two characters are joined, with trailing
        // punctuation left after the pair. A Latin word at the end, a single character, German and
        // empty text pass through unchanged.
        const QString wj(QChar(0x2060));
        QTest::newRow("Chinese sentence") << u"落在蓝色棋子旁边"_qs << u"落在蓝色棋子旁"_qs + wj + u"边"_qs;
        QTest::newRow("closing punctuation stays after the pair")
            << u"准备就绪！"_qs << u"准备就"_qs + wj + u"绪！"_qs;
        QTest::newRow("every line of its own")
            << u"在线对战\n人机对战。"_qs << u"在线对"_qs + wj + u"战\n人机对"_qs + wj + u"战。"_qs;
        QTest::newRow("a Latin word at the end is whole already")
            << u"你复制了你的 Wyrl！"_qs << u"你复制了你的 Wyrl！"_qs;
        QTest::newRow("one character") << u"好"_qs << u"好"_qs;
        QTest::newRow("German") << u"Gut gemacht!"_qs << u"Gut gemacht!"_qs;
        QTest::newRow("empty") << QString() << QString();
    }
    void lastTwoCharactersAreJoinedWhereAnyBreakIsAllowed()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(KitRules::withoutLoneLastCharacter(text), expected);
    }

    void toggleTapMovesKnobTwentyFourPoints()
    {
        ToggleSwitch toggle;
        QSignalSpy toggled(&toggle, &ToggleSwitch::toggled);
        // A tap turns the toggle on, moves the knob 24 points and emits toggled(true) once. A
        // second tap returns the knob to its exact starting offset.
        const double off = toggle.knobOffset();
        toggle.tap();
        QVERIFY(toggle.checked());
        QCOMPARE(toggle.knobOffset() - off, 24.0);
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toBool(), true);
        toggle.tap();
        QVERIFY(!toggle.checked());
        QCOMPARE(toggle.knobOffset(), off);
    }

    void toggleOwnerWritesDoNotEmitToggled()
    {
        ToggleSwitch toggle;
        QSignalSpy toggled(&toggle, &ToggleSwitch::toggled);
        // Only a tap emits toggled. setChecked changes the state silently, so an owner setting the
        // state is not reported back as a user toggle.
        toggle.setChecked(true);
        QCOMPARE(toggled.count(), 0);
    }

    void playbackSpeedAndLoopRules_data()
    {
        QTest::addColumn<bool>("ifActive");
        QTest::addColumn<bool>("contentMode");
        QTest::addColumn<bool>("isLoop");
        QTest::addColumn<int>("frameRate");
        QTest::addColumn<int>("loops");
        // The piece animations are drawn at 60 frames a second.
        QTest::newRow("plain") << false << false << false << 60 << 1;
        QTest::newRow("active plays faster") << true << false << false << 105 << 1;
        QTest::newRow("loop without content mode plays once") << false << false << true << 60 << 1;
        QTest::newRow("content mode alone plays once") << false << true << false << 60 << 1;
        QTest::newRow("both loop forever") << false << true << true << 60 << LottiePlayback::infiniteLoops;
    }
    void playbackSpeedAndLoopRules()
    {
        QFETCH(bool, ifActive);
        QFETCH(bool, contentMode);
        QFETCH(bool, isLoop);
        QFETCH(int, frameRate);
        QFETCH(int, loops);
        LottiePlayback playback;
        // Arguments after the name are ifActive, contentMode and isLoop, in the order of the data
        // columns.
        playback.start("redDefault", ifActive, contentMode, isLoop);
        QCOMPARE(playback.frameRate(), frameRate);
        QCOMPARE(playback.loops(), loops);
    }

    void playOnceCompletesOnceLoopingNever()
    {
        // isLoop without contentMode plays once, so two player finishes give a single playedToEnd.
        // In Loop mode a finish reports nothing.
        LottiePlayback once;
        QSignalSpy onceDone(&once, &LottiePlayback::playedToEnd);
        once.start("redToBlue", false, false, true);
        once.playerFinished();
        once.playerFinished();
        QCOMPARE(onceDone.count(), 1);

        LottiePlayback looping;
        QSignalSpy loopDone(&looping, &LottiePlayback::playedToEnd);
        looping.startWithMode("Red Guy Win", LottiePlayback::Loop);
        looping.playerFinished();
        QCOMPARE(loopDone.count(), 0);
    }

    void playbackKeepsItsFirstSettings()
    {
        LottiePlayback playback;
        // The second start is ignored. Source, rate 105 and a single loop all stay from the first
        // call, whose ifActive was true.
        playback.start("gemBlue-select", true, false, false);
        playback.start("particles", false, true, true);
        QCOMPARE(playback.source(), QUrl("qrc:/animations/gemBlue-select.json"));
        QCOMPARE(playback.frameRate(), 105);
        QCOMPARE(playback.loops(), 1);
    }

    void missingAnimationStaysEmptyWithoutCompletion()
    {
        LottiePlayback playback;
        QSignalSpy done(&playback, &LottiePlayback::playedToEnd);
        // An unknown name still counts as started, but with an empty source and zero width, and a
        // later player finish emits nothing.
        playback.start("no such animation", false, false, false);
        QVERIFY(playback.started());
        QVERIFY(playback.source().isEmpty());
        QCOMPARE(playback.animationWidth(), 0.0);
        playback.playerFinished();
        QCOMPARE(done.count(), 0);
    }

    void delayedFlagSetTwiceEachOneSecondAfterItsCall()
    {
        ScopedFakeScheduler clock;
        FlagHolder holder;
        // Two calls, at 0 s and 0.4 s, each set the flag one second after their own call. Nothing
        // happens by 0.99 s, the first write comes at 1.0 s and the second at 1.4 s; the later
        // call neither resets nor cancels the earlier one.
        setTrueAfterDelay(&holder, "flag");
        clock->advance(0.4);
        setTrueAfterDelay(&holder, "flag");
        clock->advance(0.59);
        QVERIFY(holder.writes.isEmpty());
        clock->advance(0.01);
        QCOMPARE(holder.writes.size(), 1);
        QVERIFY(holder.flag());
        clock->advance(0.4);
        QCOMPARE(holder.writes.size(), 2);
        QCOMPARE(holder.writes.at(0), 1.0);
        QCOMPARE(holder.writes.at(1), 1.4);
    }

    void delayedFlagOfAGoneTargetIsDropped()
    {
        ScopedFakeScheduler clock;
        auto *holder = new FlagHolder;
        setTrueAfterDelay(holder, "flag");
        // The holder is deleted before its delay runs out. After 2 s the scheduler holds no
        // pending work.
        delete holder;
        clock->advance(2);
        QCOMPARE(clock->pendingCount(), 0);
    }

    void storyVideoEndReportedOnce()
    {
        QTemporaryDir dir;
        const QString path = storyFileIn(dir);
        QVERIFY(!path.isEmpty());

        // For an existing local file, playable is the requested URL itself, and two end reports
        // give a single ended.
        StoryVideo present;
        QSignalSpy presentEnded(&present, &StoryVideo::ended);
        present.setRequested(QUrl::fromLocalFile(path));
        QCOMPARE(present.playable(), QUrl::fromLocalFile(path));
        present.playerReachedEnd();
        present.playerReachedEnd();
        QCOMPARE(presentEnded.count(), 1);
    }

    // A story that cannot play counts as ended, once, with one line saying why; held unseen
    // (`playing` off) it ends only once it should play, and its five seconds to show a frame count
    // from then. Each step is followed by the number of ends reported so far:
    //   play / stop    `playing` turns on / off
    //   frame          the view has drawn a frame
    //   error          the player reports an error
    //   end            the player reaches the end of the media
    //   wait:<s>       the clock moves on by that many seconds
    void storyThatCannotPlayEndsOnce_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("ends");
        QTest::addColumn<QStringList>("lines");
        const QString error = QStringLiteral("Story video skipped: Could not determine type of stream");
        const QString noFrame = QStringLiteral("Story video skipped: no frame within 5 s");
        const QString missing
            = QStringLiteral("Story video skipped: file missing (qrc:/video/no-such-story.mp4)");
        const auto steps = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); };

        // Errors, like a missing file, are reported on the next clock step (wait:0), not inside
        // the call. For example, in the unseen-error row the count stays 0 through error, wait and
        // play, and becomes 1 only at wait:0.
        QTest::newRow("error while playing, then the media's end")
            << false << steps("play wait:1 error wait:0 error end wait:10") << QList<int> { 0, 0, 0, 1, 1, 1, 1 }
            << QStringList { error };
        QTest::newRow("error while unseen ends once it plays, not when it arrives")
            << false << steps("error wait:10 play wait:0 wait:10") << QList<int> { 0, 0, 0, 1, 1 }
            << QStringList { error };
        // Play starts the five-second deadline. At 4.9 s the count is still 0, and at 5.0 s the
        // story ends with the no-frame line. The later end and error add nothing.
        QTest::newRow("no frame 5 s after playing")
            << false << steps("play wait:4.9 wait:0.1 end error") << QList<int> { 0, 0, 1, 1, 1 }
            << QStringList { noFrame };
        QTest::newRow("the time held unseen is not counted")
            << false << steps("wait:4.9 play wait:4.9 wait:0.1") << QList<int> { 0, 0, 0, 1 }
            << QStringList { noFrame };
        QTest::newRow("a frame at 4.9 s: plays on to its end")
            << false << steps("play wait:4.9 frame wait:20 end end") << QList<int> { 0, 0, 0, 0, 1, 1 }
            << QStringList {};
        QTest::newRow("a frame while unseen: no deadline")
            << false << steps("frame wait:1 play wait:20 end") << QList<int> { 0, 0, 0, 0, 1 } << QStringList {};
        QTest::newRow("stopped before the deadline: counted afresh when it plays again")
            << false << steps("play wait:3 stop wait:10 play wait:4.9 wait:0.1")
            << QList<int> { 0, 0, 0, 0, 0, 0, 1 } << QStringList { noFrame };
        QTest::newRow("errors after the end say nothing")
            << false << steps("play frame end error wait:10") << QList<int> { 0, 0, 1, 1, 1 } << QStringList {};
        QTest::newRow("missing file ends once it plays")
            << true << steps("wait:10 play wait:0 end error wait:10") << QList<int> { 0, 0, 1, 1, 1, 1 }
            << QStringList { missing };
    }
    void storyThatCannotPlayEndsOnce()
    {
        QFETCH(bool, missing);
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, ends);
        QFETCH(QStringList, lines);
        // Each step must pair with the count expected after it.
        QCOMPARE(steps.size(), ends.size());

        ScopedFakeScheduler clock;
        // Captures printed lines so the skip messages can be compared exactly. Rows that expect no
        // line must print nothing.
        ConsoleCapture console;
        QTemporaryDir dir;
        const QString path = storyFileIn(dir);
        QVERIFY(!path.isEmpty());
        StoryVideo story;
        QSignalSpy ended(&story, &StoryVideo::ended);
        // Missing-file rows ask for a qrc path that is not bundled; the other rows use the
        // one-byte local file.
        story.setRequested(missing ? QUrl("qrc:/video/no-such-story.mp4") : QUrl::fromLocalFile(path));

        // After each step, the running count of ended must match. The failure message gives the
        // 1-based step number, the step text and the actual count.
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QString &step = steps.at(i);
            if (step == "play" || step == "stop")
                story.setPlaying(step == "play");
            else if (step == "frame")
                story.setFrameShown(true);
            else if (step == "error")
                story.playerFailed(QStringLiteral("Could not determine type of stream"));
            else if (step == "end")
                story.playerReachedEnd();
            else if (step.startsWith("wait:"))
                clock->advance(step.mid(5).toDouble());
            else
                QFAIL(qPrintable("unknown step " + step));
            QVERIFY2(ended.count() == ends.at(i),
                qPrintable(QStringLiteral("after step %1 (%2): %3 ends").arg(i + 1).arg(step).arg(ended.count())));
        }
        // The printed lines are compared exactly and in order.
        QCOMPARE(console.lines(), lines);
    }

    void bundledStoryPlaysFromALocalCopy()
    {
        QTemporaryDir cache;
        // Bundled qrc media is copied into the cache directory and played from that local file.
        // The copy must match the bundle byte for byte.
        resourcefilecache::useDirectory(cache.path());
        StoryVideo story;
        story.setRequested(QUrl("qrc:/video/story.mp4"));
        QVERIFY(story.playable().isLocalFile());
        QVERIFY(story.playable().toLocalFile().startsWith(cache.path()));
        QFile copy(story.playable().toLocalFile());
        QFile bundled(":/video/story.mp4");
        QVERIFY(copy.open(QIODevice::ReadOnly) && bundled.open(QIODevice::ReadOnly));
        QVERIFY(copy.readAll() == bundled.readAll());

        // Without a writable cache the bundled file is still played, straight from the bundle.
        resourcefilecache::useDirectory(cache.filePath("file/in/the/way"));
        // A plain file named "file" sits where the cache path needs a directory, so no copy can be
        // written and the story falls back to the qrc URL.
        QFile blocker(cache.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        StoryVideo uncached;
        uncached.setRequested(QUrl("qrc:/video/story.mp4"));
        QCOMPARE(uncached.playable(), QUrl("qrc:/video/story.mp4"));
    }

    void resourceCopyIsMadeOnceAndMendedWhenBroken()
    {
        QTemporaryDir cache;
        resourcefilecache::useDirectory(cache.path());
        const QString resource = ":/images/Note.svg";
        QFile bundled(resource);
        QVERIFY(bundled.open(QIODevice::ReadOnly));
        const QByteArray bytes = bundled.readAll();

        // The copy is named after the resource's base name plus a hyphenated suffix and keeps the
        // .svg extension.
        const QString first = resourcefilecache::localCopy(resource);
        QVERIFY(!first.isEmpty());
        QVERIFY(QFileInfo(first).fileName().startsWith("Note-"));
        QVERIFY(first.endsWith(".svg"));
        // A stale copy of an older bundle goes when a new copy is written.
        QFile stale(cache.filePath("Note-0123456789abcdef.svg"));
        // An empty file in the cache named like an older copy of the same resource.
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();

        // An intact copy is reused untouched.
        QFile copy(first);
        QVERIFY(copy.open(QIODevice::ReadWrite));
        const QDateTime old = QDateTime::currentDateTime().addDays(-3);
        QVERIFY(copy.setFileTime(old, QFileDevice::FileModificationTime));
        copy.close();
        QCOMPARE(resourcefilecache::localCopy(resource), first);
        QCOMPARE(QFileInfo(first).lastModified(), old);
        QVERIFY(stale.exists());

        // A copy cut short is written again.
        QVERIFY(copy.resize(bytes.size() / 2));
        QCOMPARE(resourcefilecache::localCopy(resource), first);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QVERIFY(copy.readAll() == bytes);
        QVERIFY(!stale.exists());

        // A resource that does not exist gives an empty path and creates no file, so only the one
        // copy remains in the cache.
        QVERIFY(resourcefilecache::localCopy(":/images/no such picture.svg").isEmpty());
        QCOMPARE(QDir(cache.path()).entryList(QDir::Files).size(), 1);
    }

private:
    QTemporaryDir m_cache;
};

QTEST_MAIN(KitRulesTest)
#include "tst_kitrules.moc"
