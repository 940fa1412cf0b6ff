#include "platform/ApplicationActivity.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using Facts = ApplicationActivity::WindowFacts;
Q_DECLARE_METATYPE(std::optional<Facts>)

class ApplicationActivityTest : public QObject
{
    Q_OBJECT

private slots:
    void backgroundIsTheApplicationOrItsWindowPutAway_data()
    {
        QTest::addColumn<Qt::ApplicationState>("state");
        QTest::addColumn<std::optional<Facts>>("window");
        QTest::addColumn<bool>("background");

        const std::optional<Facts> onScreen = Facts { true, false, true };
        QTest::newRow("active, no window yet") << Qt::ApplicationActive << std::optional<Facts>() << false;
        QTest::newRow("active, on screen") << Qt::ApplicationActive << onScreen << false;
        // Another window has the focus; the game is still there to be seen and played.
        QTest::newRow("inactive, on screen") << Qt::ApplicationInactive << onScreen << false;
        QTest::newRow("hidden application") << Qt::ApplicationHidden << onScreen << true;
        QTest::newRow("suspended application") << Qt::ApplicationSuspended << onScreen << true;
        QTest::newRow("minimised window")
            << Qt::ApplicationInactive << std::optional<Facts>(Facts { true, true, false }) << true;
        QTest::newRow("minimised, still drawn by the desktop")
            << Qt::ApplicationActive << std::optional<Facts>(Facts { true, true, true }) << true;
        QTest::newRow("hidden window")
            << Qt::ApplicationActive << std::optional<Facts>(Facts { false, false, false }) << true;
        QTest::newRow("unexposed window")
            << Qt::ApplicationActive << std::optional<Facts>(Facts { true, false, false }) << true;
    }

    void backgroundIsTheApplicationOrItsWindowPutAway()
    {
        QFETCH(Qt::ApplicationState, state);
        QFETCH(std::optional<Facts>, window);
        QFETCH(bool, background);
        QCOMPARE(ApplicationActivity::isBackground(state, window), background);
    }

    // One notice per change, whichever input changed; a second way of being away adds nothing.
    void announcesEachChangeOnce()
    {
        ApplicationActivity activity;
        activity.setApplicationState(Qt::ApplicationActive);
        activity.setWindowFacts(Facts { true, false, true });
        QSignalSpy away(&activity, &ApplicationActivity::enteredBackground);
        QSignalSpy back(&activity, &ApplicationActivity::enteredForeground);

        activity.setWindowFacts(Facts { true, true, false });
        activity.setApplicationState(Qt::ApplicationHidden);
        activity.setWindowFacts(Facts { false, false, false });
        QCOMPARE(away.count(), 1);
        QVERIFY(activity.isInBackground());

        activity.setWindowFacts(Facts { true, false, true });
        QCOMPARE(back.count(), 0); // the application itself is still hidden
        activity.setApplicationState(Qt::ApplicationInactive);
        QCOMPARE(back.count(), 1);
        QCOMPARE(away.count(), 1);
        QVERIFY(!activity.isInBackground());
    }

    // A real window (here on the offscreen platform): hiding and minimising it are seen without
    // anyone reporting them, and once the window is gone the application's state alone decides.
    // Following a window not shown yet is where the application starts, not a trip to the
    // background: its first showing is the only word at start-up.
    void followsTheMainWindow_data()
    {
        QTest::addColumn<bool>("shownBeforeFollowing");
        QTest::newRow("followed, then shown") << false;
        // As the application does: its window is made visible as it loads, and exposed later.
        QTest::newRow("shown, then followed at once") << true;
    }

    void followsTheMainWindow()
    {
        QFETCH(bool, shownBeforeFollowing);
        ApplicationActivity activity;
        activity.setApplicationState(Qt::ApplicationActive);
        QSignalSpy away(&activity, &ApplicationActivity::enteredBackground);
        QSignalSpy back(&activity, &ApplicationActivity::enteredForeground);
        auto window = std::make_unique<QWindow>();
        window->resize(200, 300);
        if (shownBeforeFollowing)
            window->show();
        activity.followWindow(window.get());
        QCOMPARE(away.count(), 0);
        QCOMPARE(back.count(), 0);

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(!activity.isInBackground());
        QCOMPARE(away.count(), 0);
        // The showing itself may be told as a return, once; nothing was started that it cancels.
        const qsizetype firstBack = back.count();
        QVERIFY(firstBack <= 1);

        window->showMinimized();
        QCOMPARE(away.count(), 1);
        window->showNormal();
        QTRY_COMPARE(back.count(), firstBack + 1);

        window->hide();
        QCOMPARE(away.count(), 2);
        window->show();
        QTRY_COMPARE(back.count(), firstBack + 2);

        window.reset();
        QVERIFY(!activity.isInBackground());
    }
};

QTEST_MAIN(ApplicationActivityTest)
#include "tst_applicationactivity.moc"
