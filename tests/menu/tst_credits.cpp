#include "PhoneWindow.h"
#include "platform/Scheduler.h"
#include "platform/urlopener/UrlOpener.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

// The credits card as its presenter uses it: the drift down, the player's own scroll, closing,
// reopening and the profile buttons.
class CreditsTest : public QObject
{
    Q_OBJECT

private:
    static constexpr const char *presenter = R"(
        property bool showCredits: true
        CreditView {
            objectName: 'credits'
            anchors.centerIn: parent
            languageManager: phone.languages
            isPresent: showCredits
            onIsPresentEdited: value => showCredits = value
        })";

    static QQuickItem *scroll(PhoneWindow &phone) { return phone.find(QStringLiteral("creditScroll")); }
    static QObject *driver(PhoneWindow &phone)
    {
        return scroll(phone)->property("driver").value<QObject *>();
    }
    static double contentY(PhoneWindow &phone) { return scroll(phone)->property("contentY").toDouble(); }

    static void present(PhoneWindow &phone, bool present)
    {
        phone.window->setProperty("showCredits", present);
    }

private slots:
    void theContentDriftsDownOnItsOwnEachTimeTheCardIsPresented()
    {
        ScopedFakeScheduler clock;
        PhoneWindow phone;
        QVERIFY(phone.show(presenter));
        QCOMPARE(scroll(phone)->property("offset").toPointF(), QPointF(0, 300));
        QSignalSpy moves(driver(phone), SIGNAL(moveRequested(QPointF, double)));
        clock->advance(0.99);
        QCOMPARE(moves.count(), 0);
        clock->advance(0.01);
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.at(0).at(0).toPointF(), QPointF(0, 300));
        QVERIFY(scroll(phone)->property("autoScrolling").toBool());

        // Closed half way and presented again at once: a new card, from the top, drifting again.
        present(phone, false);
        present(phone, true);
        QCOMPARE(contentY(phone), 0.0);
        QCOMPARE(scroll(phone)->property("offset").toPointF(), QPointF(0, 300));
        QSignalSpy again(driver(phone), SIGNAL(moveRequested(QPointF, double)));
        clock->advance(1.0);
        QCOMPARE(again.count(), 1);
        QCOMPARE(again.at(0).at(0).toPointF(), QPointF(0, 300));
    }

    void aScrollByThePlayerStaysWhereThePlayerLeftIt_data()
    {
        QTest::addColumn<double>("touchAfter");
        QTest::newRow("during the drift") << 1.0;
        QTest::newRow("before the drift starts") << 0.5;
    }

    void aScrollByThePlayerStaysWhereThePlayerLeftIt()
    {
        QFETCH(double, touchAfter);
        ScopedFakeScheduler clock;
        PhoneWindow phone;
        QVERIFY(phone.show(presenter));
        QSignalSpy moves(driver(phone), SIGNAL(moveRequested(QPointF, double)));
        clock->advance(touchAfter);
        const int movesBefore = moves.count();

        // A finger drags the content up by about a hundred points.
        QQuickItem *area = scroll(phone);
        const QPoint start = area->mapToScene(QPointF(area->width() / 2, area->height() - 40)).toPoint();
        QTest::mousePress(phone.window, Qt::LeftButton, {}, start);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(phone.window, start - QPoint(0, 10 * step), 16);
        QTest::mouseRelease(phone.window, Qt::LeftButton, {}, start - QPoint(0, 100), 16);
        QVERIFY(!area->property("autoScrolling").toBool());
        QVERIFY(contentY(phone) > 0);

        clock->advance(10);
        QCOMPARE(moves.count(), movesBefore);
        QVERIFY(!area->property("autoScrolling").toBool());
        QCOMPARE(area->property("offset").toPointF(), QPointF(0, contentY(phone)));
    }

    void theCloseButtonAsksThePresenterToClose()
    {
        ScopedFakeScheduler clock;
        PhoneWindow phone;
        QVERIFY(phone.show(presenter));
        phone.tap(phone.find(QStringLiteral("closeButton")));
        QCOMPARE(phone.window->property("showCredits").toBool(), false);
    }

    void rolesFollowTheLanguage()
    {
        ScopedFakeScheduler clock;
        PhoneWindow phone;
        QVERIFY(phone.show(presenter));
        auto *designer = phone.find(QStringLiteral("role_DESIGNER"));
        const QString english = designer->property("text").toString();
        QCOMPARE(english, QStringLiteral("Designer"));
        phone.languages->setLanguage(QStringLiteral("zh-Hans"));
        QVERIFY(designer->property("text").toString() != english);
        QVERIFY(!designer->property("text").toString().startsWith(QLatin1String("DESIGNER")));
    }

    void profileButtonsOpenOnlySecureWebAddresses_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("opens");
        QTest::newRow("designer, https") << "designerProfileLink"
                                         << "https://example.org/zebrin" << true;
        QTest::newRow("developer, https") << "developerProfileLink"
                                          << "https://example.org/olvast" << true;
        QTest::newRow("unset") << "designerProfileLink" << QString() << false;
        QTest::newRow("empty") << "developerProfileLink"
                               << "" << false;
        QTest::newRow("http") << "designerProfileLink"
                              << "http://example.org/zebrin" << false;
        QTest::newRow("other scheme") << "developerProfileLink"
                                      << "file:///home" << false;
        QTest::newRow("malformed") << "designerProfileLink"
                                   << "https://exa mple.org" << false;
    }

    void profileButtonsOpenOnlySecureWebAddresses()
    {
        QFETCH(QString, setting);
        QFETCH(QString, value);
        QFETCH(bool, opens);
        ScopedFakeScheduler clock;
        urls::ScopedRecordingUrlOpener opener;
        PhoneWindow phone;
        if (!value.isNull())
            PhoneWindow::store().setString(setting, value);
        QVERIFY(phone.show(presenter));
        // Scrolled down far enough for both buttons to show.
        scroll(phone)->setProperty("contentY", 260.0);

        auto *button = phone.find(QStringLiteral("profileButton_") + setting);
        QVERIFY(button);
        QVERIFY(button->mapToScene(QPointF(0, button->height() / 2)).y()
            < scroll(phone)->mapToScene(QPointF(0, scroll(phone)->height())).y());
        phone.tap(button);
        const QList<QUrl> expected = opens ? QList<QUrl> { QUrl(value) } : QList<QUrl> {};
        QCOMPARE(opener.opened(), expected);
    }

    // As the README tells a player to set it: by hand, quoted, in the settings file.
    void anAddressWrittenIntoTheSettingsFileByHandOpens()
    {
        ScopedFakeScheduler clock;
        urls::ScopedRecordingUrlOpener opener;
        PhoneWindow phone;
        const QString file = PhoneWindow::store().fileName();
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Text));
        ini.write("[General]\ndeveloperProfileLink=\"https://example.org/people/olvast?tab=a,b\"\n");
        ini.close();
        SettingsStore::useFile(file);
        QVERIFY(phone.show(presenter));
        scroll(phone)->setProperty("contentY", 260.0);
        phone.tap(phone.find(QStringLiteral("profileButton_developerProfileLink")));
        QCOMPARE(opener.opened(),
            QList<QUrl> { QUrl(QStringLiteral("https://example.org/people/olvast?tab=a,b")) });
    }
};

QTEST_MAIN(CreditsTest)
#include "tst_credits.moc"
