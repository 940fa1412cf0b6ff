/*
 * Tests that the URL opener hands on only https addresses that have a usable host, and that a
 * scoped recording opener takes the shared opener's place for as long as it lives. The data-driven
 * test passes each raw text to a RecordingUrlOpener, then compares the boolean that openAddress
 * returns and the list of URLs it recorded. The second test compares the address of the shared
 * instance before, during and after a ScopedRecordingUrlOpener's scope.
 */
#include "platform/urlopener/UrlOpener.h"
#include "support/RecordingUrlOpener.h"

#include <QTest>

// Only secure web addresses reach the system; everything else is dropped before it.
class UrlOpenerTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs raw input with the URL expected to be recorded; an empty expected value means
    // the opener must refuse and record nothing.
    void onlySecureWebAddressesAreHandedOn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("opened");
        QTest::newRow("https page") << "https://example.org/people/zebrin"
                                    << "https://example.org/people/zebrin";
        // The scheme is accepted in any case, and the recorded URL must equal the QUrl built from
        // the lowercase form.
        QTest::newRow("scheme in capitals") << "HTTPS://example.org/a"
                                            << "https://example.org/a";
        // Leading spaces and a trailing space and newline are stripped before the address is
        // checked.
        QTest::newRow("surrounding spaces") << "  https://example.org/a \n"
                                            << "https://example.org/a";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blank") << "   "
                               << "";
        // Only https passes; plain http is refused like any other scheme.
        QTest::newRow("plain http") << "http://example.org/a"
                                    << "";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("mail") << "mailto:someone@example.org"
                              << "";
        QTest::newRow("no scheme") << "example.org/a"
                                   << "";
        // A URL with the https scheme but an empty host is refused.
        QTest::newRow("no host") << "https:///path"
                                 << "";
        QTest::newRow("space in host") << "https://exa mple.org/"
                                       << "";
        // A port above 65535 makes the address unusable, so it is refused even though scheme and
        // host are fine.
        QTest::newRow("bad port") << "https://example.org:99999999/"
                                  << "";
    }

    void onlySecureWebAddressesAreHandedOn()
    {
        QFETCH(QString, text);
        QFETCH(QString, opened);
        urls::RecordingUrlOpener opener;
        // openAddress returns true exactly when a URL is expected to be recorded.
        QCOMPARE(opener.openAddress(text), !opened.isEmpty());
        // Each accepted address must be recorded exactly once, and a refused one must leave the
        // list empty.
        const QList<QUrl> expected = opened.isEmpty() ? QList<QUrl> {} : QList<QUrl> { QUrl(opened) };
        QCOMPARE(opener.opened(), expected);
    }

    void aRecordingOpenerStandsInForTheSystemsUntilItGoes()
    {
        // Keeps the system's instance so it can be compared once the recording opener is gone.
        urls::UrlOpener *system = &urls::UrlOpener::shared();
        {
            urls::ScopedRecordingUrlOpener recording;
            QVERIFY(&urls::UrlOpener::shared() != system);
            // The call goes through shared(), so it shows that callers of the shared accessor
            // reach the recording object.
            QVERIFY(urls::UrlOpener::shared().openAddress(QStringLiteral("https://example.org/")));
            QCOMPARE(recording.opened().size(), 1);
        }
        // Leaving the scope puts the original shared instance back.
        QCOMPARE(&urls::UrlOpener::shared(), system);
    }
};

QTEST_GUILESS_MAIN(UrlOpenerTest)
#include "tst_urlopener.moc"
