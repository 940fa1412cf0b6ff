/*
 * Checks AppLanguageManager against a fresh settings file per test. It covers English with nothing
 * written on first start, and the chosen code being saved before currentLanguageChanged fires and
 * read back by the next instance. It also covers a new id on every setLanguage, the language
 * button's cycle, and QML bindings that re-evaluate when the language changes.
 */
#include "platform/SettingsStore.h"
#include "services/language/AppLanguageManager.h"
#include "support/QmlWarnings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The language manager: what it stores, when it publishes, and QML bindings following it.
class LanguageManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // A new file per test, so a language saved by one test never starts the next.
        SettingsStore::useFile(m_dir.filePath(QStringLiteral("store-%1.ini").arg(m_counter++)));
    }

    void firstStartIsEnglishAndWritesNothing()
    {
        AppLanguageManager manager;
        QCOMPARE(manager.currentLanguage(), QStringLiteral("en"));
        QVERIFY(!manager.id().isNull());
        // English comes from the default, not from a write: the store is left without AppLanguage.
        QVERIFY(!SettingsStore::shared().contains(QStringLiteral("AppLanguage")));
    }

    void chosenLanguageIsStoredBeforeItIsPublished()
    {
        AppLanguageManager manager;
        QString storedWhenPublished;
        // The slot reads the store at the moment of the signal, which shows the write happened
        // first.
        connect(&manager, &AppLanguageManager::currentLanguageChanged, this, [&] {
            storedWhenPublished = SettingsStore::shared().stringValue(QStringLiteral("AppLanguage"));
        });
        manager.setLanguage(QStringLiteral("de"));
        QCOMPARE(storedWhenPublished, QStringLiteral("de"));
        QCOMPARE(manager.currentLanguage(), QStringLiteral("de"));

        // A second instance reads the saved code, as a later start of the app would.
        AppLanguageManager nextStart;
        QCOMPARE(nextStart.currentLanguage(), QStringLiteral("de"));
    }

    void storedCodeIsUsedUnchanged()
    {
        SettingsStore::shared().setString(QStringLiteral("AppLanguage"), QStringLiteral("it"));
        AppLanguageManager manager;
        QCOMPARE(manager.currentLanguage(), QStringLiteral("it"));
        // "it" is taken although the button cycle never offers it; with no Italian table, lookup
        // gives the key back.
        QCOMPARE(manager.text(QStringLiteral("NEXT")), QStringLiteral("NEXT"));
    }

    void settingTheSameCodeAgainStillRenewsTheIdentity()
    {
        AppLanguageManager manager;
        QSignalSpy languageSpy(&manager, &AppLanguageManager::currentLanguageChanged);
        QSignalSpy idSpy(&manager, &AppLanguageManager::idChanged);
        const QUuid first = manager.id();
        manager.setLanguage(QStringLiteral("fr"));
        const QUuid second = manager.id();
        manager.setLanguage(QStringLiteral("fr"));
        const QUuid third = manager.id();
        // Each setLanguage gives a new id and both signals, even with an unchanged code: two
        // calls, two of each.
        QVERIFY(first != second);
        QVERIFY(second != third);
        QCOMPARE(languageSpy.count(), 2);
        QCOMPARE(idSpy.count(), 2);
        QCOMPARE(SettingsStore::shared().stringValue(QStringLiteral("AppLanguage")), QStringLiteral("fr"));
    }

    void languageButtonOrder_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("next");
        QTest::newRow("en") << "en"
                            << "tr";
        QTest::newRow("tr") << "tr"
                            << "de";
        QTest::newRow("de") << "de"
                            << "fr";
        QTest::newRow("fr") << "fr"
                            << "es";
        QTest::newRow("es") << "es"
                            << "zh-Hans";
        QTest::newRow("wraps") << "zh-Hans"
                               << "en";
        // A code outside the cycle, or an empty one, is treated like en, so the next code is tr.
        QTest::newRow("not offered counts as first") << "it"
                                                     << "tr";
        QTest::newRow("empty counts as first") << ""
                                               << "tr";
    }

    void languageButtonOrder()
    {
        QFETCH(QString, from);
        QFETCH(QString, next);
        QCOMPARE(AppLanguageManager::nextLanguage(from), next);
    }

    void qmlBindingsFollowTheLanguage()
    {
        AppLanguageManager manager;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        // currentLanguage is passed to Localizer.text and localized as an argument, so both
        // bindings depend on it and re-evaluate when it changes.
        component.setData(R"(
            import QtQml
            import Vellmoor
            QtObject {
                required property AppLanguageManager manager
                property string label: Localizer.text("NEXT", manager.currentLanguage)
                property string title: manager.localized("SEALED", manager.currentLanguage)
                property string identity: manager.id
                property int offered: manager.availableLanguages.length
            }
        )",
            QUrl());
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            { { QStringLiteral("manager"), QVariant::fromValue(&manager) } }));
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("label").toString(), QStringLiteral("Next"));
        QCOMPARE(object->property("title").toString(), QStringLiteral("Sealed"));
        // Six codes are offered: en, tr, de, fr, es and zh-Hans.
        QCOMPARE(object->property("offered").toInt(), 6);
        const QString identity = object->property("identity").toString();
        QVERIFY(!identity.isEmpty());

        manager.setLanguage(QStringLiteral("es"));
        QCOMPARE(object->property("label").toString(), QStringLiteral("Siguiente"));
        QCOMPARE(object->property("title").toString(), QStringLiteral("Sellado"));
        QVERIFY(object->property("identity").toString() != identity);

        // An unknown code is still taken, and the bound label falls back to its key.
        manager.setLanguage(QStringLiteral("xx"));
        QCOMPARE(object->property("label").toString(), QStringLiteral("NEXT"));
    }

private:
    QTemporaryDir m_dir;
    int m_counter = 0;
};

VELLMOOR_QML_TEST_MAIN(LanguageManagerTest)
#include "tst_languagemanager.moc"
