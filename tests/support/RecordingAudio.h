#pragma once

#include "platform/audio/AudioPlayer.h"
#include "platform/audio/AudioSession.h"

#include <QStringList>

#include <memory>

namespace audio {

// Test doubles: players that make no sound and write every operation into one shared log, so a test
// can read back the order of everything that happened across players and the session.
struct AudioLog
{
    QStringList entries;
};

class RecordingAudioPlayer final : public AudioPlayer
{
public:
    RecordingAudioPlayer(std::shared_ptr<AudioLog> log, QString name, PlayerRole role);
    ~RecordingAudioPlayer() override;

    void setNumberOfLoops(int loops) override;
    void setVolume(double volume) override;
    double volume() const override { return m_volume; }
    void prepareToPlay() override;
    void play() override;
    void stop() override;

    const QString &name() const { return m_name; }
    PlayerRole role() const { return m_role; }
    int numberOfLoops() const { return m_loops; }
    bool isPlaying() const { return m_playing; }
    bool isPrepared() const { return m_prepared; }

private:
    void record(const QString &what);

    std::shared_ptr<AudioLog> m_log;
    QString m_name;
    PlayerRole m_role;
    int m_loops = 0;
    double m_volume = 1.0;
    bool m_playing = false;
    bool m_prepared = false;
};

// Makes recording players named after the file of their URL ("move.wav"); can be told to fail.
class RecordingAudioPlayerFactory final : public AudioPlayerFactory
{
public:
    explicit RecordingAudioPlayerFactory(std::shared_ptr<AudioLog> log = std::make_shared<AudioLog>());

    std::unique_ptr<AudioPlayer> makePlayer(const QUrl &url, PlayerRole role, PlayerError *error) override;

    // While set, every player fails to be made with this description.
    void failWith(const QString &description) { m_failure = description; }
    void succeed() { m_failure.clear(); }

    const std::shared_ptr<AudioLog> &log() const { return m_log; }
    int madeCount() const { return m_made; }

private:
    std::shared_ptr<AudioLog> m_log;
    QString m_failure;
    int m_made = 0;
};

// A session that records its steps and can be told to fail at one of them.
class RecordingAudioSession final : public AudioSession
{
public:
    enum class Step { none, category, activation };

    explicit RecordingAudioSession(std::shared_ptr<AudioLog> log)
        : m_log(std::move(log))
    { }

    bool setPlaybackCategoryMixingWithOthers(QString *error) override;
    bool setActive(QString *error) override;
    void beginReceivingRemoteControlEvents() override;

    void failAt(Step step) { m_failAt = step; }

private:
    std::shared_ptr<AudioLog> m_log;
    Step m_failAt = Step::none;
};

} // namespace audio
