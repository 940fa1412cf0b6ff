#include "platform/SystemTexts.h"
#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

// The texts of the platform's alerts follow the system's language, not the game's.
class SystemTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void languageOfTheSystem_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en_US" << "en";
        QTest::newRow("French") << "fr_FR" << "fr";
        QTest::newRow("French of Canada") << "fr_CA" << "fr";
        QTest::newRow("Chinese") << "zh_CN" << "zh-Hans";
        QTest::newRow("Chinese, simplified script named") << "zh_Hans_SG" << "zh-Hans";
        // Only simplified characters are in the tables.
        QTest::newRow("Chinese of Taiwan") << "zh_TW" << "en";
        QTest::newRow("Turkish") << "tr_TR" << "tr";
        QTest::newRow("German of Austria") << "de_AT" << "de";
        QTest::newRow("Spanish of Mexico") << "es_MX" << "es";
        QTest::newRow("unknown language") << "ja_JP" << "en";
        QTest::newRow("no language") << "C" << "en";
    }

    void languageOfTheSystem()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(SystemTexts::languageFor(QLocale(locale)), language);
    }

    void textsOfTheAlerts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("invitation");
        QTest::newRow("en") << "en" << "Player disconnected" << "OK" << "Bob invites you to play";
        QTest::newRow("fr") << "fr" << "Joueur déconnecté" << "OK" << "Bob vous invite à jouer";
        QTest::newRow("zh-Hans") << "zh-Hans" << "玩家已断开连接" << "好" << "Bob\n邀请你一起玩";
        QTest::newRow("tr") << "tr" << "Oyuncunun bağlantısı kesildi" << "Tamam" << "Bob seni oynamaya davet ediyor";
        QTest::newRow("de") << "de" << "Spieler getrennt" << "OK" << "Bob lädt dich zu einem Spiel ein";
        QTest::newRow("es") << "es" << "Jugador desconectado" << "Aceptar" << "Bob te invita a jugar";
        QTest::newRow("a language without texts") << "ja" << "Player disconnected" << "OK"
                                                  << "Bob invites you to play";
    }

    void textsOfTheAlerts()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, ok);
        QFETCH(QString, invitation);
        QCOMPARE(SystemTexts::text(QStringLiteral("Player disconnected"), language), title);
        QCOMPARE(SystemTexts::text(QStringLiteral("OK"), language), ok);
        QCOMPARE(SystemTexts::text(QStringLiteral("%1 invites you to play"), language).arg(QStringLiteral("Bob")),
            invitation);
        QCOMPARE(SystemTexts::text(QStringLiteral("No such wording"), language), QStringLiteral("No such wording"));
    }

    // Every wording of the table has all six languages, each its own: a missing or copied entry
    // shows, also for a wording added later.
    void everyWordingIsTranslated()
    {
        const QStringList wordings = SystemTexts::wordings();
        // The wordings the alerts and the invitation prompt show are in the table.
        for (const char *shown : { "Player disconnected", "The other player disconnected from the match!", "OK",
                 "%1 invites you to play", "%1 more waiting", "Accept", "Decline" })
            QVERIFY2(wordings.contains(QLatin1String(shown)), shown);
        for (const QString &wording : wordings) {
            for (const char *language : { "tr", "de", "fr", "es", "zh-Hans" }) {
                const QString text = SystemTexts::text(wording, QLatin1String(language));
                QVERIFY2(!text.isEmpty(), qPrintable(wording));
                QCOMPARE(text.contains(QLatin1String("%1")), wording.contains(QLatin1String("%1")));
                if (wording != QLatin1String("OK"))
                    QVERIFY2(text != wording, qPrintable(QStringLiteral("%1 in %2").arg(wording, language)));
            }
        }
    }

    // The disconnect alert as made, in the language of the system this process was started in:
    // run by the build under several system languages (see the CMake file), and with the
    // language it should find given in VELLMOOR_EXPECTED_LANGUAGE.
    void disconnectAlertSpeaksTheSystemLanguage()
    {
        const QString expected = qEnvironmentVariable("VELLMOOR_EXPECTED_LANGUAGE");
        if (expected.isEmpty())
            QSKIP("run with a system language set");
        registerApplicationFonts();
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/game/DisconnectAlert.qml")));
        std::unique_ptr<QObject> alert(component.create());
        QVERIFY2(alert, qPrintable(component.errorString()));
        QCOMPARE(alert->property("title").toString(), SystemTexts::text(QStringLiteral("Player disconnected"), expected));
        auto *ok = alert->findChild<QQuickItem *>(QStringLiteral("alertOk"));
        QVERIFY(ok);
        QCOMPARE(ok->property("text").toString(), SystemTexts::text(QStringLiteral("OK"), expected));
        QCOMPARE(SystemTexts().language(), expected);
        // Chinese shows in the display style's heavy Han face, and only Chinese brings it in.
        QCOMPARE(QFontDatabase::families().contains(QString::fromUtf8(fonts::han)), expected == QLatin1String("zh-Hans"));
    }
};

QTEST_MAIN(SystemTextsTest)
#include "tst_systemtexts.moc"
