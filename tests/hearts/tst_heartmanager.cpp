#include "hearts/HeartManager.h"
#include "platform/SettingsStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The heart counter: its start-up rule over every kind of stored state, and its save rule.
class HeartManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        SettingsStore::useFile(m_dir.filePath(QStringLiteral("store-%1.ini").arg(m_counter++)));
    }

    // An invalid QVariant stands for a key that was never written.
    void startUpRule_data()
    {
        QTest::addColumn<QVariant>("mark");
        QTest::addColumn<QVariant>("hearts");
        QTest::addColumn<int>("count");

        QTest::newRow("empty store: first launch") << QVariant() << QVariant() << 5;
        QTest::newRow("no mark but an old count: still the first launch") << QVariant() << QVariant(2) << 5;
        QTest::newRow("mark true, no count") << QVariant(true) << QVariant() << 5;
        QTest::newRow("mark false, no count") << QVariant(false) << QVariant() << 5;
        QTest::newRow("mark false, count 0") << QVariant(false) << QVariant(0) << 5;
        QTest::newRow("mark false, count 3") << QVariant(false) << QVariant(3) << 3;
        QTest::newRow("mark true, count 3") << QVariant(true) << QVariant(3) << 3;
        QTest::newRow("count 9 is not clamped") << QVariant(false) << QVariant(9) << 9;
        QTest::newRow("count -2 is not clamped") << QVariant(false) << QVariant(-2) << -2;
    }

    void startUpRule()
    {
        QFETCH(QVariant, mark);
        QFETCH(QVariant, hearts);
        QFETCH(int, count);
        auto &store = SettingsStore::shared();
        if (mark.isValid())
            store.setBool(QStringLiteral("isFirstLaunch"), mark.toBool());
        if (hearts.isValid())
            store.setInteger(QStringLiteral("hearts"), hearts.toInt());

        HeartManager manager;
        QSignalSpy published(&manager, &HeartManager::currentHeartCountChanged);

        QCOMPARE(manager.currentHeartCount(), count);
        // The store always ends up holding the count the run starts with.
        QCOMPARE(store.integerValue(QStringLiteral("hearts")), count);
        QVERIFY(store.contains(QStringLiteral("isFirstLaunch")));
        // The mark is written once, false, and later launches leave it as it was.
        QCOMPARE(store.boolValue(QStringLiteral("isFirstLaunch")), mark.isValid() && mark.toBool());
        QCOMPARE(published.count(), 0);

        // The next launch finds the mark and the count it left behind.
        HeartManager nextLaunch;
        QCOMPARE(nextLaunch.currentHeartCount(), count);
    }

    void everyAssignmentIsSavedBeforeItIsPublished()
    {
        HeartManager manager;
        auto &store = SettingsStore::shared();
        QList<int> storedWhenPublished;
        connect(&manager, &HeartManager::currentHeartCountChanged, this,
            [&] { storedWhenPublished.append(store.integerValue(QStringLiteral("hearts"))); });

        manager.setCurrentHeartCount(4);
        QCOMPARE(store.integerValue(QStringLiteral("hearts")), 4);

        // The same value again is still written: overwrite the store behind the counter's back.
        store.setInteger(QStringLiteral("hearts"), 1);
        manager.setCurrentHeartCount(4);
        QCOMPARE(store.integerValue(QStringLiteral("hearts")), 4);

        // QML writes through the property.
        QVERIFY(manager.setProperty("currentHeartCount", 0));
        QCOMPARE(manager.currentHeartCount(), 0);
        QCOMPARE(store.integerValue(QStringLiteral("hearts")), 0);

        QCOMPARE(storedWhenPublished, QList<int>({ 4, 4, 0 }));
    }

    void sharedCounterIsMadeOnceAndRestoredOnce()
    {
        auto &store = SettingsStore::shared();
        store.setBool(QStringLiteral("isFirstLaunch"), false);
        store.setInteger(QStringLiteral("hearts"), 3);
        HeartManager &first = HeartManager::shared();
        QCOMPARE(first.currentHeartCount(), 3);

        store.setInteger(QStringLiteral("hearts"), 7);
        HeartManager &second = HeartManager::shared();
        QCOMPARE(&second, &first);
        QCOMPARE(second.currentHeartCount(), 3);
    }

private:
    QTemporaryDir m_dir;
    int m_counter = 0;
};

QTEST_GUILESS_MAIN(HeartManagerTest)
#include "tst_heartmanager.moc"
