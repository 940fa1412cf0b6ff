/*
 * Tests the credits card inside a PhoneWindow, shown by a presenter snippet whose `showCredits`
 * flag drives the card and receives its close requests. Each test makes its own fake clock and
 * phone window; the helpers find the scroll area by object name, reach its driver to watch
 * requested moves, and map each row's drawn area into the scroll area's points. The layout and
 * contrast tests run once per language code.
 */
#include "PhoneWindow.h"
#include "menu/CreditLinks.h"
#include "support/Contrast.h"
#include "support/FakeScheduler.h"
#include "support/QmlWarnings.h"
#include "support/RecordingUrlOpener.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <array>

// The credits card as its presenter uses it: the drift down, the player's own scroll, closing,
// reopening and the profile buttons.
class CreditsTest : public QObject
{
    Q_OBJECT

private:
    // Placed inside PhoneWindow's Window, so `showCredits` becomes a property of the window and
    // `phone` names it; the card's edits are written back to `showCredits`, which lets a test read
    // the close request from the window.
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
        // Moves driven by the card are seen as moveRequested(point, duration) signals from this
        // object.
        return scroll(phone)->property("driver").value<QObject *>();
    }
    static double contentY(PhoneWindow &phone) { return scroll(phone)->property("contentY").toDouble(); }

    static void present(PhoneWindow &phone, bool present)
    {
        // The card's `isPresent` is bound to this property, so flipping it closes or presents the
        // card.
        phone.window->setProperty("showCredits", present);
    }

    // Where a row draws, in the scroll area's points: a text's lines without its padding, a
    // picture's frame.
    static QRectF drawnArea(PhoneWindow &phone, const QString &name)
    {
        // An empty rect marks a missing item, which the callers reject through isEmpty().
        const QQuickItem *item = phone.find(name);
        if (!item)
            return {};
        QRectF area(0, 0, item->width(), item->height());
        // Only text items have `contentHeight`; for them the area is their centred lines below the
        // top padding. For example, width 300 and contentWidth 200 give a rect starting at x 50,
        // 200 wide.
        if (item->property("contentHeight").isValid()) {
            const double top = item->property("topPadding").toDouble();
            area = QRectF((item->width() - item->property("contentWidth").toDouble()) / 2, top,
                item->property("contentWidth").toDouble(), item->property("contentHeight").toDouble());
        }
        // Scroll-area coordinates let every row be compared with one card rect at (0, 0).
        return item->mapRectToItem(scroll(phone), area);
    }

    static const QStringList &languages()
    {
        static const QStringList codes = { QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
            QStringLiteral("fr"), QStringLiteral("tr"), QStringLiteral("zh-Hans") };
        return codes;
    }
    static void languageRows()
    {
        QTest::addColumn<QString>("language");
        for (const QString &code : languages())
            QTest::newRow(qPrintable(code)) << code;
    }

    // The rows checked for clipping; the tests take the final entry as the card's last row.
    static inline const QStringList rows = { QStringLiteral("creditLogo"), QStringLiteral("creditLine"),
        QStringLiteral("name_ZEBRIN"), QStringLiteral("role_DESIGNER"),
        QStringLiteral("profileButton_designerProfileLink"), QStringLiteral("name_OLVAST"),
        QStringLiteral("role_DEVELOPER"), QStringLiteral("profileButton_developerProfileLink") };

private slots:
    void theContentDriftsDownOnItsOwnEachTimeTheCardIsPresented()
    {
        ScopedFakeScheduler clock;
        PhoneWindow phone;
        QVERIFY(phone.show(presenter));
        // Before any time passes the drift already has its target, (0, 300).
        QCOMPARE(scroll(phone)->property("offset").toPointF(), QPointF(0, 300));
        QSignalSpy moves(driver(phone), SIGNAL(moveRequested(QPointF, double)));
        // The drift waits one second: nothing is requested at 0.99 s, and exactly one move is
        // requested when the clock reaches 1.0 s.
        clock->advance(0.99);
        QCOMPARE(moves.count(), 0);
        clock->advance(0.01);
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.at(0).at(0).toPointF(), QPointF(0, 300));
        QVERIFY(scroll(phone)->property("autoScrolling").toBool());

        // Closed half way and presented again at once: a new card, from the top, drifting again.
        present(phone, false);
        // Closing and presenting again with no time between them must still reset the scroll to
        // the top. A new spy counts only the moves made after this point.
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
        // At 1.0 s the first move has already been requested; at 0.5 s none has been.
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
        // Pressed 40 points above the area's foot and dragged up in ten 10-point steps, 16 ms
        // apart, so the content scrolls down and contentY grows.
        const QPoint start = area->mapToScene(QPointF(area->width() / 2, area->height() - 40)).toPoint();
        QTest::mousePress(phone.window, Qt::LeftButton, {}, start);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(phone.window, start - QPoint(0, 10 * step), 16);
        QTest::mouseRelease(phone.window, Qt::LeftButton, {}, start - QPoint(0, 100), 16);
        QVERIFY(!area->property("autoScrolling").toBool());
        QVERIFY(contentY(phone) > 0);

        // Ten more seconds with no new move requests shows that the drift stays stopped, and the
        // offset has to match where the finger left the content.
        clock->advance(10);
        QCOMPARE(moves.count(), movesBefore);
        QVERIFY(!area->property("autoScrolling").toBool());
        QCOMPARE(area->property("offset").toPointF(), QPointF(0, contentY(phone)));
    }

    // Resting where the drift leaves it, the card shows whole rows down to the last one: nothing
    // cut by its edges, no empty card below, and the place is one the player could scroll to.
    void theDriftsTargetShowsWholeRowsDownToTheLast_data() { languageRows(); }
    void theDriftsTargetShowsWholeRowsDownToTheLast()
    {
        QFETCH(QString, language);
        ScopedFakeScheduler clock;
        PhoneWindow phone;
        phone.languages->setLanguage(language);
        QVERIFY(phone.show(presenter));
        QQuickItem *area = scroll(phone);
        const double target = CreditLinks::autoScrollTarget().y();
        // The target has to be a place the player can scroll to, that is, within contentHeight
        // minus the visible height.
        QVERIFY2(area->property("contentHeight").toDouble() - area->height() >= target,
            qPrintable(area->property("contentHeight").toString()));
        area->setProperty("contentY", target);

        const QRectF card(0, 0, area->width(), area->height());
        for (const QString &row : rows) {
            const QRectF drawn = drawnArea(phone, row);
            QVERIFY2(!drawn.isEmpty(), qPrintable(row));
            // A row that is partly inside the card and partly outside it is cut by an edge and
            // fails the test.
            QVERIFY2(card.contains(drawn) || !card.intersects(drawn),
                qPrintable(QStringLiteral("%1 at %2..%3").arg(row).arg(drawn.top()).arg(drawn.bottom())));
        }
        QVERIFY(card.contains(drawnArea(phone, rows.constLast())));
        // The last row ends near the card's foot, not with a third of the card left empty.
        QVERIFY2(drawnArea(phone, rows.constLast()).bottom() > card.height() * 0.85,
            qPrintable(QString::number(drawnArea(phone, rows.constLast()).bottom())));
    }

    // Each role reads clearly on the card behind it and stands clear of the name above it and the
    // button below it.
    void rolesReadClearlyAndClearOfTheNames_data() { languageRows(); }
    void rolesReadClearlyAndClearOfTheNames()
    {
        QFETCH(QString, language);
        ScopedFakeScheduler clock;
        PhoneWindow phone;
        phone.languages->setLanguage(language);
        QVERIFY(phone.show(presenter));
        for (const auto &[name, role, button] :
            { std::array { "name_ZEBRIN", "role_DESIGNER", "profileButton_designerProfileLink" },
                std::array { "name_OLVAST", "role_DEVELOPER", "profileButton_developerProfileLink" } }) {
            // Scrolled so that the role shows; the card behind it is grabbed with the role hidden.
            scroll(phone)->setProperty("contentY", 0.0);
            const double top = drawnArea(phone, QLatin1String(name)).top();
            scroll(phone)->setProperty("contentY", top - 20);
            const QRectF roleArea = drawnArea(phone, QLatin1String(role));
            QVERIFY2(!roleArea.intersects(drawnArea(phone, QLatin1String(name))), role);
            QVERIFY2(!roleArea.intersects(drawnArea(phone, QLatin1String(button))), role);

            QQuickItem *text = phone.find(QLatin1String(role));
            // Hidden by opacity: an invisible item would give its place in the column to the button.
            const double opacity = text->opacity();
            text->setOpacity(0);
            const QImage behind = phone.window->grabWindow();
            text->setOpacity(opacity);
            QColor ink = text->property("color").value<QColor>();
            // The ink's alpha and the item's opacity multiply. Each pixel is blended as ink ×
            // alpha + background × (1 − alpha); for example, alpha 0.8, ink 1.0 and background 0.1
            // give 0.82.
            const double alpha = ink.alphaF() * opacity;
            // The grabbed image is in device pixels, so the role's scene rect is scaled by this
            // ratio before pixels are read.
            const double ratio = behind.devicePixelRatio();
            const QRect pixels
                = QRectF(scroll(phone)->mapRectToScene(roleArea).topLeft() * ratio, roleArea.size() * ratio)
                      .toAlignedRect();
            // Starts high so the first pixel's ratio replaces it; the lowest ratio found must
            // reach 4.5:1.
            double worst = 21;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                for (int x = pixels.left(); x <= pixels.right(); ++x) {
                    const QColor back = behind.pixelColor(x, y);
                    const QColor drawn = QColor::fromRgbF(ink.redF() * alpha + back.redF() * (1 - alpha),
                        ink.greenF() * alpha + back.greenF() * (1 - alpha),
                        ink.blueF() * alpha + back.blueF() * (1 - alpha));
                    worst = std::min(worst, contrast::ratio(drawn, back));
                }
            }
            QVERIFY2(
                worst >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(QLatin1String(role)).arg(worst)));
        }
    }

    void theCloseButtonAsksThePresenterToClose()
    {
        ScopedFakeScheduler clock;
        PhoneWindow phone;
        QVERIFY(phone.show(presenter));
        // The tap reaches the card's close button, and the card's edit handler in the presenter
        // clears `showCredits`.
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
        // Switching language has to update the text that is already shown; text starting with the
        // upper-case key would mean no translation was found.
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
        // "unset" writes nothing (a null value), while "empty" stores an empty string, so the two
        // cases differ.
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
        // The button's middle must lie above the scroll area's bottom edge in scene points,
        // otherwise the tap would miss it.
        QVERIFY(button->mapToScene(QPointF(0, button->height() / 2)).y()
            < scroll(phone)->mapToScene(QPointF(0, scroll(phone)->height())).y());
        phone.tap(button);
        // When an address is refused, the button opens nothing at all.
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
        // The value is quoted because it contains a comma, the same way a player would write it by
        // hand.
        ini.write("[General]\ndeveloperProfileLink=\"https://example.org/people/olvast?tab=a,b\"\n");
        ini.close();
        // The store is pointed at the same file again after the hand-written contents are in
        // place, so the card reads that value.
        SettingsStore::useFile(file);
        QVERIFY(phone.show(presenter));
        scroll(phone)->setProperty("contentY", 260.0);
        phone.tap(phone.find(QStringLiteral("profileButton_developerProfileLink")));
        QCOMPARE(opener.opened(),
            QList<QUrl> { QUrl(QStringLiteral("https://example.org/people/olvast?tab=a,b")) });
    }
};

VELLMOOR_QML_TEST_MAIN(CreditsTest)
#include "tst_credits.moc"
