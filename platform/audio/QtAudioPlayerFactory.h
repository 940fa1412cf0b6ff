#pragma once

#include "platform/audio/AudioPlayer.h"

namespace audio {

// Players on Qt Multimedia: short .wav effects on QSoundEffect (decoded once, low latency), everything
// else (the .mp3 jingles and the looping soundtrack) on QMediaPlayer with its own audio output.
class QtAudioPlayerFactory final : public AudioPlayerFactory
{
public:
    std::unique_ptr<AudioPlayer> makePlayer(const QUrl &url, PlayerRole role, PlayerError *error) override;
};

// Checks that `url` names a readable file that starts like a sound of its extension, so a broken
// file fails when its player is made, as a phone's audio player would, rather than silently later.
bool looksPlayable(const QUrl &url, PlayerError *error);

} // namespace audio
