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
    void followsTheMainWindow()
    {
        ApplicationActivity activity;
        activity.setApplicationState(Qt::ApplicationActive);
        auto window = std::make_unique<QWindow>();
        window->resize(200, 300);
        activity.followWindow(window.get());
        QVERIFY(activity.isInBackground()); // not shown yet
        QSignalSpy away(&activity, &ApplicationActivity::enteredBackground);
        QSignalSpy back(&activity, &ApplicationActivity::enteredForeground);

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_COMPARE(back.count(), 1);
        QCOMPARE(away.count(), 0);

        window->showMinimized();
        QCOMPARE(away.count(), 1);
        window->showNormal();
        QTRY_COMPARE(back.count(), 2);

        window->hide();
        QCOMPARE(away.count(), 2);
        window->show();
        QTRY_COMPARE(back.count(), 3);

        window.reset();
        QVERIFY(!activity.isInBackground());
    }
};

QTEST_MAIN(ApplicationActivityTest)
#include "tst_applicationactivity.moc"
