// Real Qt Multimedia players with the bundled sounds, replaced in quick succession as a game does
// when a result follows a move, the countdown is replayed or the music restarts. Destroying Qt 6.4's
// GStreamer player while its pipeline is still busy used to bring the whole process down.
#include "platform/SettingsStore.h"
#include "platform/audio/AudioSession.h"
#include "platform/audio/MediaPlayerPool.h"
#include "platform/audio/QtAudioPlayerFactory.h"
#include "services/sound/SoundManager.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using audio::MediaPlayerPool;
using audio::QtAudioPlayerFactory;

namespace {
// Lets the media pipelines run for a moment, so that replacements land in every loading state.
void spin(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QUrl sound(const QString &file)
{
    return *ResourceBundle::sounds().url(file.section('.', 0, 0), '.' + file.section('.', 1));
}

const QMediaPlayer &qtPlayer(const QString &file)
{
    const QMediaPlayer *player = MediaPlayerPool::shared().mediaPlayer(sound(file));
    Q_ASSERT(player);
    return *player;
}

bool isPlaying(const QString &file)
{
    return qtPlayer(file).playbackState() == QMediaPlayer::PlayingState;
}
} // namespace

class SoundChurnTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        SettingsStore::useFile(m_dir.filePath(QStringLiteral("settings.ini")));
        SettingsStore::shared().setBool(QStringLiteral("sound"), true);
        SettingsStore::shared().setBool(QStringLiteral("music"), true);
    }

    // Runs before the churn below: on this machine's sink-less GStreamer pipeline a player that the
    // churn left paused mid-seek sometimes never advances again (about one run in seven under load),
    // which says nothing about the handover rules checked here.
    // The rules of the slots hold on the shared Qt players: a newer owner of a file's player cuts the
    // older one off and starts from the beginning, and letting the older one go leaves it playing.
    void aNewOwnerRestartsTheSoundAndTheOldOneCannotStopIt()
    {
        QtAudioPlayerFactory factory(QtAudioPlayerFactory::WithoutDevice::useQt);
        audio::PlayerError error;
        auto first = factory.makePlayer(sound("soundtrack.wav"), audio::PlayerRole::music, &error);
        QVERIFY2(first, qPrintable(error.description));
        first->setNumberOfLoops(-1);
        first->setVolume(0.25);
        first->play();
        const QMediaPlayer &qt = qtPlayer("soundtrack.wav");
        QTRY_VERIFY_WITH_TIMEOUT(qt.position() > 300, 5000);
        QCOMPARE(qt.loops(), int(QMediaPlayer::Infinite));

        auto second = factory.makePlayer(sound("soundtrack.wav"), audio::PlayerRole::music, &error);
        QVERIFY(!isPlaying("soundtrack.wav")); // the new player waits at the start
        QCOMPARE(qt.position(), 0);
        QCOMPARE(qt.loops(), 1);
        QCOMPARE(qt.audioOutput()->volume(), 1.0f);

        second->play();
        first->stop();
        first->setVolume(0.5);
        first.reset();
        QVERIFY(isPlaying("soundtrack.wav"));
        QCOMPARE(qt.audioOutput()->volume(), 1.0f);

        second.reset(); // the last owner gone: silence
        QVERIFY(!isPlaying("soundtrack.wav"));
    }

    // Players let go right after they were told to play, while their files are still being opened.
    void droppingPlayersRightAfterPlay()
    {
        QtAudioPlayerFactory factory(QtAudioPlayerFactory::WithoutDevice::useQt);
        QRandomGenerator random(3);
        for (int round = 0; round < 40; ++round) {
            for (const char *file : { "victory.mp3", "soundtrack.wav" }) {
                audio::PlayerError error;
                auto player = factory.makePlayer(sound(file), audio::PlayerRole::music, &error);
                QVERIFY2(player, qPrintable(error.description));
                player->play();
                spin(random.bounded(12));
            }
        }
        QVERIFY(!isPlaying("victory.mp3"));
        QVERIFY(!isPlaying("soundtrack.wav"));
        QCOMPARE(MediaPlayerPool::shared().playerCount(), 2);
    }

    // Every kind of replacement the game makes, many times over, with pauses of a few milliseconds
    // so that players are replaced while loading, while playing and after they ended.
    void replacingSoundsInQuickSuccession()
    {
        QtAudioPlayerFactory factory(QtAudioPlayerFactory::WithoutDevice::useQt);
        SoundManager manager(factory, audio::AudioSession::shared(), ResourceBundle::sounds());
        QRandomGenerator random(7);
        const auto pause = [&random] { spin(random.bounded(12)); };
        for (int round = 0; round < 60; ++round) {
            manager.playMusicQuietly();
            manager.playMove();
            pause();
            manager.playVictory(); // cuts the move off
            manager.playLose(); // cuts the victory off while it still loads
            pause();
            manager.playCountdown();
            manager.playConvert();
            manager.playCountdown(); // the countdown replayed
            pause();
            manager.playMusic(); // restarted
            manager.setMusicVolume(0.25);
            manager.playVictory();
            pause();
            manager.stopMusic();
            manager.playMusic();
            pause();
        }
        // One Qt player per file served all of it, and each slot's last sound is the one playing.
        QCOMPARE(MediaPlayerPool::shared().playerCount(), 4);
        QVERIFY(isPlaying("soundtrack.wav"));
        QVERIFY(isPlaying("victory.mp3"));
        QVERIFY(!isPlaying("lose.mp3"));
        QVERIFY(isPlaying("countdown.mp3"));
        manager.stopMusic();
        QVERIFY(!isPlaying("soundtrack.wav"));
    }

    // With no audio output, players are stand-ins that open nothing and print nothing.
    void noAudioDeviceGivesSilentPlayers()
    {
        if (!QMediaDevices::audioOutputs().isEmpty())
            QSKIP("this machine has an audio output");
        QTest::failOnWarning(QRegularExpression(".*"));
        QtAudioPlayerFactory factory;
        const int made = MediaPlayerPool::shared().playerCount();
        for (const char *file : { "move.wav", "lose.mp3", "soundtrack.wav", "countdown.mp3" }) {
            audio::PlayerError error;
            auto player = factory.makePlayer(sound(file), audio::PlayerRole::effect, &error);
            QVERIFY2(player, qPrintable(error.description));
            player->setVolume(0.25);
            player->play();
            QCOMPARE(player->volume(), 0.25);
        }
        QCOMPARE(MediaPlayerPool::shared().playerCount(), made);
    }
};

QTEST_MAIN(SoundChurnTest)
#include "tst_soundchurn.moc"
