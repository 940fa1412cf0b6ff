#pragma once

#include "platform/audio/AudioPlayer.h"

#include <QString>
#include <QUrl>

#include <map>
#include <memory>

class QMediaPlayer;

namespace audio {

// The process-wide set of Qt media players, one per sound file, made on first use and kept for the
// whole run. Qt 6.4's GStreamer player can crash while it is destroyed (its decoder reports removed
// pads to the half-destroyed player), and stopping one that streams from the resources blocks the
// caller for up to a second; so players are never destroyed or stopped here, only lent out.
//
// A file's player has one owner at a time: the newest handle. Taking it silences whatever the
// previous owner was playing and leaves the player as new (at its start, full volume, played once).
// A handle that has been overtaken does nothing, so letting it go cannot cut off the newer sound.
class MediaPlayerPool
{
public:
    // The pool of this process; never destroyed.
    static MediaPlayerPool &shared();

    // A player of the sound at `url`, now owned by the returned handle.
    std::unique_ptr<AudioPlayer> acquire(const QUrl &url);

    // How many Qt players the pool has made so far.
    int playerCount() const { return int(m_entries.size()); }
    // The Qt player behind `url`, or nullptr when none was made yet; for tests.
    const QMediaPlayer *mediaPlayer(const QUrl &url) const;

    struct Entry;

private:
    MediaPlayerPool() = default;
    void silenceAll();

    std::map<QString, std::unique_ptr<Entry>> m_entries;
    quint64 m_lastTicket = 0;
};

} // namespace audio
