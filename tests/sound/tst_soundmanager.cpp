/*
 * Tests SoundManager against recording players and a recording audio session that write each step
 * into one shared log, so the tests can check the exact order of made, released, play and session
 * steps. init gives every test function and every data row a fresh settings file, log, factory,
 * session, manager and console capture. The tests call operations by name through invokeMethod,
 * read the slots through inSlot, and compare the log, the slot contents and the captured console
 * lines. The "sound" setting gates effects and the "music" setting gates the soundtrack.
 */
#include "platform/SettingsStore.h"
#include "services/sound/SoundManager.h"
#include "support/ConsoleCapture.h"
#include "support/QmlWarnings.h"
#include "support/RecordingAudio.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using audio::RecordingAudioPlayer;

namespace {
// Casts a slot's player back to the recording type so that its name, role, volume and state can be
// read; a null or non-recording player gives null.
const RecordingAudioPlayer *recording(const audio::AudioPlayer *player)
{
    return dynamic_cast<const RecordingAudioPlayer *>(player);
}
} // namespace

class SoundManagerTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the factory and the session (see init), so player steps and session steps
    // interleave in one list in the order they happened.
    std::shared_ptr<audio::AudioLog> m_log;
    std::unique_ptr<audio::RecordingAudioPlayerFactory> m_factory;
    std::unique_ptr<audio::RecordingAudioSession> m_session;
    std::unique_ptr<SoundManager> m_sound;
    std::unique_ptr<ConsoleCapture> m_console;
    QTemporaryDir m_dir;
    // Numbers the settings file for each run of init, for example sound-0.ini and then
    // sound-1.ini, so every test starts with "sound" and "music" never written.
    int m_counter = 0;

    QStringList &log() { return m_log->entries; }
    // Lets data rows name an operation as a string; a name the manager cannot invoke marks the
    // test failed.
    void invoke(const QString &operation)
    {
        QVERIFY(QMetaObject::invokeMethod(m_sound.get(), operation.toLatin1().constData()));
    }
    // Any name other than the three checked here falls through to the music slot.
    const audio::AudioPlayer *inSlot(const QString &name) const
    {
        if (name == "player1")
            return m_sound->player1();
        if (name == "player2")
            return m_sound->player2();
        if (name == "countDownPlayer")
            return m_sound->countDownPlayer();
        return m_sound->musicPlayer();
    }

private slots:
    // A new settings file per run is what lets the first checks of
    // eachOperationPlaysItsSoundUnderItsSetting see settings that were never written.
    void init()
    {
        SettingsStore::useFile(m_dir.filePath(QString("sound-%1.ini").arg(m_counter++)));
        m_log = std::make_shared<audio::AudioLog>();
        m_factory = std::make_unique<audio::RecordingAudioPlayerFactory>(m_log);
        m_session = std::make_unique<audio::RecordingAudioSession>(m_log);
        m_sound = std::make_unique<SoundManager>(*m_factory, *m_session, ResourceBundle::sounds());
        m_console = std::make_unique<ConsoleCapture>();
    }

    // The capture goes first, restoring the previous sink, so lines printed while the manager is
    // destroyed are not collected.
    void cleanup()
    {
        m_console.reset();
        m_sound.reset();
    }

    void eachOperationPlaysItsSoundUnderItsSetting_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QStringList>("steps"); // what happens to the new player, in order
        const QStringList once { "play" };
        // Music sets endless loops and prepares before it plays; the quiet variant sets its volume
        // after prepare and before play, so the sound starts quiet.
        const QStringList endless { "loops -1", "prepare", "play" };
        const QStringList endlessQuiet { "loops -1", "prepare", "volume 0.25", "play" };
        QTest::newRow("countdown") << "playCountdown"
                                   << "sound"
                                   << "countdown.mp3"
                                   << "countDownPlayer" << once;
        QTest::newRow("music") << "playMusic"
                               << "music"
                               << "soundtrack.wav"
                               << "musicPlayer" << endless;
        QTest::newRow("move") << "playMove"
                              << "sound"
                              << "move.wav"
                              << "player1" << once;
        QTest::newRow("convert") << "playConvert"
                                 << "sound"
                                 << "convert.wav"
                                 << "player2" << once;
        QTest::newRow("victory") << "playVictory"
                                 << "sound"
                                 << "victory.mp3"
                                 << "player1" << once;
        QTest::newRow("lose") << "playLose"
                              << "sound"
                              << "lose.mp3"
                              << "player1" << once;
        QTest::newRow("quiet music") << "playMusicQuietly"
                                     << "music"
                                     << "soundtrack.wav"
                                     << "musicPlayer" << endlessQuiet;
    }

    void eachOperationPlaysItsSoundUnderItsSetting()
    {
        QFETCH(QString, operation);
        QFETCH(QString, setting);
        QFETCH(QString, file);
        QFETCH(QString, slot);
        QFETCH(QStringList, steps);
        // The setting that must not matter, for example "sound" for the music rows.
        const QString otherSetting = setting == "sound" ? "music" : "sound";

        // Never written, written off, and only the other setting on: silence.
        invoke(operation);
        SettingsStore::shared().setBool(setting, false);
        SettingsStore::shared().setBool(otherSetting, true);
        invoke(operation);
        // Counts the players made over both silent calls: none may have been created.
        QCOMPARE(m_factory->madeCount(), 0);
        // For music rows the log is not checked here; effect rows must leave it empty.
        QVERIFY(slot == "musicPlayer" || log().isEmpty());

        // The setting is read at the call, not cached.
        SettingsStore::shared().setBool(setting, true);
        // Only the third call is compared below.
        log().clear();
        invoke(operation);
        QStringList expected;
        // Music sets up the audio session in three steps, category, activation and remote control,
        // before its player is made.
        if (setting == "music")
            expected << "session category"
                     << "session active"
                     << "session remote control";
        // For the move row this gives "move.wav made" followed by "move.wav play".
        expected << file + " made";
        for (const QString &step : steps)
            expected << file + " " + step;
        QCOMPARE(log(), expected);
        const RecordingAudioPlayer *player = recording(inSlot(slot));
        QVERIFY(player);
        QCOMPARE(player->name(), file);
        // The role follows the setting: music rows make music players, every other row makes
        // effects.
        QCOMPARE(player->role(), setting == "music" ? audio::PlayerRole::music : audio::PlayerRole::effect);
        QVERIFY(player->isPlaying());
        QVERIFY(m_console->lines().isEmpty());
    }

    void effectsCutOffTheirOwnSlotOnly()
    {
        SettingsStore::shared().setBool("sound", true);
        m_sound->playMove();
        m_sound->playConvert();
        m_sound->playCountdown();
        log().clear();

        // Victory takes the move sound's slot and ends it; conversion and countdown play on.
        m_sound->playVictory();
        // The new player is made first, the old one in player1 is released next, and only then
        // does the new one play.
        QCOMPARE(log(), QStringList({ "victory.mp3 made", "move.wav released", "victory.mp3 play" }));
        QCOMPARE(recording(m_sound->player2())->name(), "convert.wav");
        QCOMPARE(recording(m_sound->countDownPlayer())->name(), "countdown.mp3");

        // A conversion sound over a move sound does not cut it; a second conversion replaces the first.
        m_sound->playMove();
        log().clear();
        m_sound->playConvert();
        // The second conversion player is made before the first one in player2 is released, so
        // only the slot's own sound is cut.
        QCOMPARE(log(), QStringList({ "convert.wav made", "convert.wav released", "convert.wav play" }));
        QCOMPARE(recording(m_sound->player1())->name(), "move.wav");
        QVERIFY(recording(m_sound->player1())->isPlaying());

        m_sound->playLose();
        QCOMPARE(recording(m_sound->player1())->name(), "lose.mp3");
        // The lose sound shares player1 with the move sound and replaces it.
        QVERIFY(log().contains("move.wav released"));
    }

    void playingMusicAgainRestartsItAtTheAskedVolume()
    {
        SettingsStore::shared().setBool("music", true);
        m_sound->playMusicQuietly();
        const auto *quiet = recording(m_sound->musicPlayer());
        QCOMPARE(quiet->volume(), 0.25);

        log().clear();
        m_sound->playMusic();
        const auto *full = recording(m_sound->musicPlayer());
        // A new player is made instead of the quiet one being turned up.
        QVERIFY(full != quiet);
        QCOMPARE(full->volume(), 1.0);
        QCOMPARE(full->numberOfLoops(), -1);
        QVERIFY(full->isPrepared());
        // The new soundtrack replaces the old one before it starts, so only one ever plays.
        QCOMPARE(log().indexOf("soundtrack.wav released") < log().indexOf("soundtrack.wav play"), true);
        // The earlier quiet soundtrack is released exactly once.
        QCOMPARE(log().count("soundtrack.wav released"), 1);

        m_sound->playMusicQuietly();
        QCOMPARE(m_sound->musicPlayer()->volume(), 0.25);
        // Three soundtracks made in all: quiet, full and quiet again.
        QCOMPARE(m_factory->madeCount(), 3);
    }

    void musicVolumeAndStop()
    {
        // With no soundtrack loaded both do nothing, whatever the settings.
        m_sound->setMusicVolume(0.5);
        m_sound->stopMusic();
        QVERIFY(log().isEmpty());

        SettingsStore::shared().setBool("music", true);
        m_sound->playMusic();
        log().clear();
        m_sound->setMusicVolume(0.25);
        QCOMPARE(m_sound->musicPlayer()->volume(), 0.25);
        m_sound->setMusicVolume(3.0);
        // A volume above 1 is clamped: 3.0 is read back as 1.0.
        QCOMPARE(m_sound->musicPlayer()->volume(), 1.0);

        // Stopping works even after the setting went off: the switch that turns music off calls it.
        SettingsStore::shared().setBool("music", false);
        m_sound->stopMusic();
        // Stopping empties the music slot.
        QCOMPARE(m_sound->musicPlayer(), nullptr);
        QCOMPARE(
            log().mid(log().size() - 2), QStringList({ "soundtrack.wav stop", "soundtrack.wav released" }));
        // A second stop finds the slot empty and releases nothing more.
        m_sound->stopMusic();
        QCOMPARE(log().count("soundtrack.wav released"), 1);
    }

    // A failed soundtrack prints a generic line, the countdown prints its own prefix with the
    // error, and all four effects share one line.
    void aPlayerThatCannotBeMadeLeavesItsSlotAndPrintsItsLine_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("line");
        QTest::newRow("countdown") << "playCountdown"
                                   << "countDownPlayer"
                                   << "Countdown player has an error: broken";
        QTest::newRow("music") << "playMusic"
                               << "musicPlayer"
                               << "Could not create audio player";
        QTest::newRow("move") << "playMove"
                              << "player1"
                              << "Audio player error: broken";
        QTest::newRow("convert") << "playConvert"
                                 << "player2"
                                 << "Audio player error: broken";
        QTest::newRow("victory") << "playVictory"
                                 << "player1"
                                 << "Audio player error: broken";
        QTest::newRow("lose") << "playLose"
                              << "player1"
                              << "Audio player error: broken";
        QTest::newRow("quiet music") << "playMusicQuietly"
                                     << "musicPlayer"
                                     << "Could not create audio player";
    }

    void aPlayerThatCannotBeMadeLeavesItsSlotAndPrintsItsLine()
    {
        QFETCH(QString, operation);
        QFETCH(QString, slot);
        QFETCH(QString, line);
        SettingsStore::shared().setBool("sound", true);
        SettingsStore::shared().setBool("music", true);
        invoke(operation);
        const audio::AudioPlayer *before = inSlot(slot);
        QVERIFY(before);

        // Makes the recording factory fail from here on; "broken" shows up as the error in the
        // expected lines.
        m_factory->failWith("broken");
        log().clear();
        invoke(operation);
        QCOMPARE(m_console->lines(), QStringList({ line }));
        // The failed attempt keeps the earlier player in its slot, releases nothing, and lets it
        // keep playing.
        QCOMPARE(inSlot(slot), before);
        QVERIFY(!log().join(' ').contains("released"));
        QVERIFY(recording(before)->isPlaying());
    }

    // The step is stored as an int so that the column can carry it; sessionSteps lists the steps
    // logged up to and including the refused one.
    void aRefusedAudioSessionKeepsTheMusicThatPlays_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("sessionSteps");
        QTest::newRow("category") << int(audio::RecordingAudioSession::Step::category)
                                  << QStringList({ "session category" });
        QTest::newRow("activation") << int(audio::RecordingAudioSession::Step::activation)
                                    << QStringList({ "session category", "session active" });
    }

    void aRefusedAudioSessionKeepsTheMusicThatPlays()
    {
        QFETCH(int, step);
        QFETCH(QStringList, sessionSteps);
        SettingsStore::shared().setBool("music", true);
        m_sound->playMusic();
        const audio::AudioPlayer *playing = m_sound->musicPlayer();

        // The session refuses at the chosen step on the next music request.
        m_session->failAt(audio::RecordingAudioSession::Step(step));
        log().clear();
        m_sound->playMusicQuietly();
        // Only session steps appear: no player is made once the session refuses.
        QCOMPARE(log(), sessionSteps);
        QCOMPARE(m_console->lines(), QStringList({ "Could not create audio player" }));
        QCOMPARE(m_sound->musicPlayer(), playing);
        // The soundtrack that was playing keeps its full volume; the quiet request never reached
        // it.
        QCOMPARE(playing->volume(), 1.0);
    }

    void aMissingSoundFileIsSkippedSilently()
    {
        QTemporaryDir empty;
        // A bundle rooted in an empty directory finds none of the sound files.
        SoundManager sound(*m_factory, *m_session, ResourceBundle({ empty.path() }));
        SettingsStore::shared().setBool("sound", true);
        SettingsStore::shared().setBool("music", true);
        for (const char *operation : { "playCountdown", "playMusic", "playMove", "playConvert", "playVictory",
                 "playLose", "playMusicQuietly" })
            QVERIFY(QMetaObject::invokeMethod(&sound, operation));
        QCOMPARE(m_factory->madeCount(), 0);
        QVERIFY(log().isEmpty()); // not even the audio session is touched
        QVERIFY(m_console->lines().isEmpty());
    }

    void qmlReachesTheSharedInstance()
    {
        // Exposes this test's manager as the SoundManager that QML reaches through the Vellmoor
        // module.
        SoundManager::setShared(m_sound.get());
        SettingsStore::shared().setBool("sound", true);
        {
            QQmlEngine engine;
            engine.addImportPath("qrc:/qt/qml");
            QQmlComponent component(&engine);
            component.setData(
                "import QtQml\nimport Vellmoor\nQtObject { Component.onCompleted: SoundManager.playMove() }",
                QUrl());
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
        }
        // Cleared so that the shared pointer does not outlive m_sound, which cleanup destroys.
        SoundManager::setShared(nullptr);
        QVERIFY(m_sound->player1());
        QCOMPARE(recording(m_sound->player1())->name(), "move.wav");
    }
};

VELLMOOR_QML_TEST_MAIN(SoundManagerTest)
#include "tst_soundmanager.moc"
