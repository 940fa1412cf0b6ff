/*
 * Test doubles that write each audio call into one shared AudioLog as a line of text: a player's
 * lines start with its file name, and the session's lines start with "session". The factory makes
 * a recording player sharing its log, or, while a failure text is set, hands that text back and
 * returns no player. The session logs each step before deciding whether to refuse it, so a refused
 * step still shows in the log.
 */
#include "support/RecordingAudio.h"

namespace audio {

RecordingAudioPlayer::RecordingAudioPlayer(std::shared_ptr<AudioLog> log, QString name, PlayerRole role)
    : m_log(std::move(log))
    , m_name(std::move(name))
    , m_role(role)
{
    // Making and releasing are logged as well, so a test sees where a player's life begins and
    // ends among the other calls.
    record(QStringLiteral("made"));
}

RecordingAudioPlayer::~RecordingAudioPlayer()
{
    record(QStringLiteral("released"));
}

void RecordingAudioPlayer::setNumberOfLoops(int loops)
{
    m_loops = loops;
    record(QStringLiteral("loops %1").arg(loops));
}

void RecordingAudioPlayer::setVolume(double volume)
{
    m_volume = volume;
    record(QStringLiteral("volume %1").arg(volume));
}

void RecordingAudioPlayer::prepareToPlay()
{
    m_prepared = true;
    record(QStringLiteral("prepare"));
}

void RecordingAudioPlayer::play()
{
    m_playing = true;
    record(QStringLiteral("play"));
}

void RecordingAudioPlayer::stop()
{
    m_playing = false;
    record(QStringLiteral("stop"));
}

void RecordingAudioPlayer::record(const QString &what)
{
    // An entry reads as name then action, such as "move.wav play".
    m_log->entries.append(m_name + QLatin1Char(' ') + what);
}

RecordingAudioPlayerFactory::RecordingAudioPlayerFactory(std::shared_ptr<AudioLog> log)
    : m_log(std::move(log))
{ }

std::unique_ptr<AudioPlayer> RecordingAudioPlayerFactory::makePlayer(
    const QUrl &url, PlayerRole role, PlayerError *error)
{
    // A refused make leaves m_made unchanged; error may be null.
    if (!m_failure.isEmpty()) {
        if (error)
            error->description = m_failure;
        return nullptr;
    }
    ++m_made;
    return std::make_unique<RecordingAudioPlayer>(m_log, url.fileName(), role);
}

bool RecordingAudioSession::setPlaybackCategoryMixingWithOthers(QString *error)
{
    // Logged before the check, so the entry appears whether or not this step fails.
    m_log->entries.append(QStringLiteral("session category"));
    if (m_failAt != Step::category)
        return true;
    if (error)
        *error = QStringLiteral("category refused");
    return false;
}

bool RecordingAudioSession::setActive(QString *error)
{
    m_log->entries.append(QStringLiteral("session active"));
    if (m_failAt != Step::activation)
        return true;
    if (error)
        *error = QStringLiteral("activation refused");
    return false;
}

void RecordingAudioSession::beginReceivingRemoteControlEvents()
{
    m_log->entries.append(QStringLiteral("session remote control"));
}

} // namespace audio
