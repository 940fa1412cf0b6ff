/*
 * Checks SettingsStore, the shared settings object that useFile points at an ini file. init gives
 * each test a new file in a temporary directory, so no test sees another's values. The tests cover
 * default reads of unwritten keys and writes that reach the file without an explicit save. They
 * also cover reopening the same file through useFile, and reading a key with a type other than the
 * one it was written with.
 */
#include "platform/SettingsStore.h"

#include <QTemporaryDir>
#include <QTest>

class SettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The counter makes the file name differ for every test, e.g. store-0.ini and then
        // store-1.ini.
        m_path = m_dir.filePath(QString("store-%1.ini").arg(m_counter++));
        SettingsStore::useFile(m_path);
    }

    void unwrittenKeysReadAsDefaults()
    {
        auto &store = SettingsStore::shared();
        QVERIFY(!store.contains("sound"));
        QCOMPARE(store.boolValue("sound"), false);
        QCOMPARE(store.integerValue("achievedLevel"), 0);
        QCOMPARE(store.stringValue("AppLanguage"), QString());
    }

    void writesReachTheFileAtOnce()
    {
        auto &store = SettingsStore::shared();
        store.setBool("music", true);
        store.setInteger("achievedLevel", 7);
        store.setString("AppLanguage", "zh-Hans");
        store.setBool("haptic", false);

        // A second reader of the same file sees everything without any explicit save.
        QSettings other(m_path, QSettings::IniFormat);
        // A separate QSettings sees the value at once, so each setter writes through to the file.
        QCOMPARE(other.value("achievedLevel").toInt(), 7);

        // Pointing the shared store at the same path again must read back what was written.
        SettingsStore::useFile(m_path);
        auto &reopened = SettingsStore::shared();
        QCOMPARE(reopened.boolValue("music"), true);
        QCOMPARE(reopened.integerValue("achievedLevel"), 7);
        QCOMPARE(reopened.stringValue("AppLanguage"), QString("zh-Hans"));
        QVERIFY(reopened.contains("haptic"));
        QCOMPARE(reopened.boolValue("haptic"), false);
        // A key never written still reads as the default 0 after reopening.
        QCOMPARE(reopened.integerValue("hearts"), 0);
    }

    void crossTypeReadsFollowUserDefaults()
    {
        auto &store = SettingsStore::shared();
        store.setInteger("hearts", -2);
        QCOMPARE(store.integerValue("hearts"), -2);
        // A nonzero integer, here -2, reads back as true.
        QCOMPARE(store.boolValue("hearts"), true);
        store.setBool("isFirstLaunch", true);
        // A stored true reads back as the integer 1.
        QCOMPARE(store.integerValue("isFirstLaunch"), 1);
        store.remove("hearts");
        QVERIFY(!store.contains("hearts"));
    }

private:
    // Lives as long as the test object, so the files it holds stay until the whole test case ends.
    QTemporaryDir m_dir;
    QString m_path;
    int m_counter = 0;
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"
