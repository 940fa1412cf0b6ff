// Checks that Qt Multimedia on this machine can open every sound straight from the resources.
#include "platform/audio/QtAudioPlayerFactory.h"
#include "platform/bundle/ResourceBundle.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QtTest>

class QtAudioPlaybackTest : public QObject
{
    Q_OBJECT

private slots:
    // The longer sounds played through QMediaPlayer; the soundtrack is a wav, the others mp3.
    void mediaPlayerOpensResource_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::newRow("soundtrack") << "soundtrack"
                                    << ".wav";
        QTest::newRow("countdown") << "countdown"
                                   << ".mp3";
        QTest::newRow("victory") << "victory"
                                 << ".mp3";
        QTest::newRow("lose") << "lose"
                              << ".mp3";
    }

    void mediaPlayerOpensResource()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        // url returns an optional, which is empty when the bundle lacks the file.
        const auto url = ResourceBundle::sounds().url(name, extension);
        QVERIFY(url);
        QMediaPlayer player;
        QAudioOutput output;
        player.setAudioOutput(&output);
        player.setSource(*url);
        // Waits up to 10 seconds for either a loaded state or an error, so a failure shows as an
        // error value rather than a timeout.
        QTRY_VERIFY_WITH_TIMEOUT(
            player.mediaStatus() == QMediaPlayer::LoadedMedia || player.error() != QMediaPlayer::NoError,
            10000);
        QCOMPARE(player.error(), QMediaPlayer::NoError);
        qDebug() << name << player.duration();
        // A positive duration shows the file was actually parsed, not just found.
        QVERIFY(player.duration() > 0);
    }

    // The short effects, both wav, loaded through QSoundEffect.
    void soundEffectOpensResource_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("move") << "move";
        QTest::newRow("convert") << "convert";
    }

    void soundEffectOpensResource()
    {
        QFETCH(QString, name);
        const auto url = ResourceBundle::sounds().url(name, ".wav");
        QVERIFY(url);
        QSoundEffect effect;
        effect.setSource(*url);
        // Waits until loading has finished either way; Ready is then required, which rules out
        // Error.
        QTRY_VERIFY_WITH_TIMEOUT(
            effect.status() != QSoundEffect::Loading && effect.status() != QSoundEffect::Null, 10000);
        QCOMPARE(effect.status(), QSoundEffect::Ready);
    }

    // A file that cannot be a sound fails when its player is made, with a readable reason.
    void brokenFilesFailWhenTheirPlayerIsMade_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // empty: the file does not exist
        QTest::addColumn<QString>("reason");
        // The missing row writes no file, so opening fails before the format is looked at.
        QTest::newRow("missing") << "gone.wav" << QByteArray() << "couldn't be opened";
        QTest::newRow("text as wav") << "note.wav" << QByteArray("just some words")
                                     << "isn't in the correct format";
        // Content that is not mp3 behind an mp3 name must be refused by its format, not by its
        // extension.
        QTest::newRow("wav as mp3") << "fake.mp3" << QByteArray("RIFF\x24\0\0\0WAVEfmt ")
                                    << "isn't in the correct format";
        QTest::newRow("unknown kind")
            << "song.ogg" << QByteArray("OggS\0\2\0\0\0\0\0\0") << "isn't in the correct format";
    }

    void brokenFilesFailWhenTheirPlayerIsMade()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        // The file is only written for non-empty content, which is how the missing row gets no
        // file.
        if (!content.isEmpty()) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        audio::QtAudioPlayerFactory factory;
        audio::PlayerError error;
        // makePlayer returns null on failure and fills error with the reason.
        QCOMPARE(factory.makePlayer(QUrl::fromLocalFile(path), audio::PlayerRole::effect, &error), nullptr);
        QVERIFY2(error.description.contains(reason), qPrintable(error.description));
        // The description also names the file, so a log line shows which sound failed.
        QVERIFY(error.description.contains(file));
    }

    void everySoundGetsAPlayer()
    {
        audio::QtAudioPlayerFactory factory(audio::QtAudioPlayerFactory::WithoutDevice::useQt);
        for (const char *name :
            { "move.wav", "convert.wav", "soundtrack.wav", "countdown.mp3", "victory.mp3", "lose.mp3" }) {
            const QString file = QString::fromLatin1(name);
            // Splits a name such as countdown.mp3 into "countdown" and ".mp3", the two parts url
            // takes.
            const auto url
                = ResourceBundle::sounds().url(file.section('.', 0, 0), "." + file.section('.', 1));
            QVERIFY2(url, name);
            audio::PlayerError error;
            auto player = factory.makePlayer(*url, audio::PlayerRole::effect, &error);
            QVERIFY2(player, qPrintable(error.description));
            // The volume set must read back exactly.
            player->setVolume(0.5);
            QCOMPARE(player->volume(), 0.5);
        }
    }
};

QTEST_MAIN(QtAudioPlaybackTest)
#include "tst_qtaudio.moc"
