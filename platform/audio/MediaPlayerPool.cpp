#include "platform/audio/MediaPlayerPool.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>

namespace audio {

struct MediaPlayerPool::Entry
{
    explicit Entry(const QUrl &url)
    {
        player.setAudioOutput(&output);
        player.setSource(url);
    }

    QAudioOutput output;
    QMediaPlayer player;
    quint64 owner = 0; // the ticket of the handle that holds the player; 0 when nobody does
};

namespace {

// Silences without QMediaPlayer::stop, which waits for the pipeline to settle.
void silence(QMediaPlayer &player)
{
    if (player.playbackState() == QMediaPlayer::PlayingState)
        player.pause();
}

class PooledPlayer final : public AudioPlayer
{
public:
    PooledPlayer(MediaPlayerPool::Entry &entry, quint64 ticket)
        : m_entry(entry)
        , m_ticket(ticket)
    {
        m_entry.owner = m_ticket;
        silence(m_entry.player);
        if (m_entry.player.position() != 0)
            m_entry.player.setPosition(0);
        m_entry.player.setLoops(1);
        m_entry.output.setVolume(1.0f);
    }

    ~PooledPlayer() override
    {
        if (!owns())
            return;
        silence(m_entry.player);
        m_entry.owner = 0;
    }

    void setNumberOfLoops(int loops) override
    {
        if (owns())
            m_entry.player.setLoops(loops < 0 ? int(QMediaPlayer::Infinite) : loops + 1);
    }
    void setVolume(double volume) override
    {
        m_volume = volume;
        if (owns())
            m_entry.output.setVolume(float(volume));
    }
    double volume() const override { return m_volume; }
    void prepareToPlay() override { } // the pool opened the file when it made the player
    void play() override
    {
        if (owns())
            m_entry.player.play();
    }
    void stop() override
    {
        if (owns())
            silence(m_entry.player);
    }

private:
    bool owns() const { return m_entry.owner == m_ticket; }

    MediaPlayerPool::Entry &m_entry;
    const quint64 m_ticket;
    double m_volume = 1.0;
};

} // namespace

MediaPlayerPool &MediaPlayerPool::shared()
{
    // Deliberately leaked: destroying the players, even at exit, is what must never happen. They
    // are only silenced when the application goes, so no stream runs on while the process ends.
    static MediaPlayerPool *pool = [] {
        qAddPostRoutine([] { shared().silenceAll(); });
        return new MediaPlayerPool;
    }();
    return *pool;
}

void MediaPlayerPool::silenceAll()
{
    for (auto &[url, entry] : m_entries)
        silence(entry->player);
}

std::unique_ptr<AudioPlayer> MediaPlayerPool::acquire(const QUrl &url)
{
    std::unique_ptr<Entry> &entry = m_entries[url.toString()];
    if (!entry)
        entry = std::make_unique<Entry>(url);
    return std::make_unique<PooledPlayer>(*entry, ++m_lastTicket);
}

const QMediaPlayer *MediaPlayerPool::mediaPlayer(const QUrl &url) const
{
    const auto found = m_entries.find(url.toString());
    return found == m_entries.end() ? nullptr : &found->second->player;
}

} // namespace audio
