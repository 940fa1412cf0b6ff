// The three switches: the plain read and the menu's read of an absent, an on and an off switch,
// the menu's write-back, and the change signal.
#include "platform/SettingsStore.h"
#include "services/settings/GameSettings.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Switch = GameSettings::Switch;
// Registers the type so std::optional<bool> can be a QTest data column.
Q_DECLARE_METATYPE(std::optional<bool>)

class GameSettingsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // Each data row gets its own ini file named after its data tag, so a value stored by one row
    // cannot be read by the next.
    void init()
    {
        SettingsStore::useFile(dir.filePath(QStringLiteral("%1.ini").arg(QTest::currentDataTag())));
    }
    void cleanup() { SettingsStore::useFile({}); }

    // An absent switch reads off in the plain read but on in the menu's read. A stored value reads
    // the same both ways.
    void readsAndWriteBack_data()
    {
        QTest::addColumn<std::optional<bool>>("stored");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<bool>("menu");
        QTest::newRow("absent") << std::optional<bool>() << false << true;
        QTest::newRow("on") << std::optional<bool>(true) << true << true;
        QTest::newRow("off") << std::optional<bool>(false) << false << false;
    }
    void readsAndWriteBack()
    {
        QFETCH(std::optional<bool>, stored);
        QFETCH(bool, plain);
        QFETCH(bool, menu);
        // The row's stored value is applied to all three switches, and each switch is checked
        // through both reads.
        for (const auto [which, key] : { std::pair { Switch::sound, "sound" },
                 std::pair { Switch::music, "music" }, std::pair { Switch::haptic, "haptic" } }) {
            // In the absent row nothing is written, so both reads see no key.
            if (stored)
                SettingsStore::shared().setBool(QLatin1String(key), *stored);
            QCOMPARE(GameSettings::isOn(which), plain);
            QCOMPARE(GameSettings::menuState(which), menu);
        }
        // writeBack stores each switch's menu state, so an absent switch becomes stored as on.
        GameSettings::writeBack();
        for (const char *key : { "sound", "music", "haptic" }) {
            QVERIFY(SettingsStore::shared().contains(QLatin1String(key)));
            QCOMPARE(SettingsStore::shared().boolValue(QLatin1String(key)), menu);
        }
        // In the absent row this now reads true, where before the write-back the plain read gave
        // false.
        QCOMPARE(GameSettings::isOn(Switch::music), menu); // both reads agree once written back
    }

    void aChangeIsStoredAndTold()
    {
        QSignalSpy changes(&GameSettings::shared(), &GameSettings::switchChanged);
        // set writes only the given switch; the other keys stay absent.
        GameSettings::set(Switch::haptic, false);
        QCOMPARE(SettingsStore::shared().boolValue(QStringLiteral("haptic")), false);
        QVERIFY(SettingsStore::shared().contains(QStringLiteral("haptic")));
        QVERIFY(!SettingsStore::shared().contains(QStringLiteral("sound")));
        QCOMPARE(changes.size(), 1);
        // The signal carries the switch and its new value.
        QCOMPARE(changes[0][0].value<Switch>(), Switch::haptic);
        QCOMPARE(changes[0][1].toBool(), false);
    }
};

QTEST_MAIN(GameSettingsTest)
#include "tst_gamesettings.moc"
