#pragma once

#include "platform/audio/AudioPlayer.h"

namespace audio {

// Players on Qt Multimedia: short .wav effects on QSoundEffect (decoded once, low latency), everything
// else (the .mp3 jingles and the looping soundtrack) on the shared pool of media players, one per
// file. With no audio output on the machine, players are silent stand-ins.
class QtAudioPlayerFactory final : public AudioPlayerFactory
{
public:
    enum class WithoutDevice {
        silent, // no audio output: hand out players that play nothing
        useQt, // open Qt's players all the same (to exercise them on a machine without sound)
    };

    explicit QtAudioPlayerFactory(WithoutDevice withoutDevice = WithoutDevice::silent)
        : m_withoutDevice(withoutDevice)
    { }

    std::unique_ptr<AudioPlayer> makePlayer(const QUrl &url, PlayerRole role, PlayerError *error) override;

private:
    WithoutDevice m_withoutDevice;
};

// Checks that `url` names a readable file that starts like a sound of its extension, so a broken
// file fails when its player is made, as a phone's audio player would, rather than silently later.
bool looksPlayable(const QUrl &url, PlayerError *error);

} // namespace audio
