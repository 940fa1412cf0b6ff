#pragma once

#include <QString>

namespace audio {

// The device-wide audio settings a phone asks for before it plays music: play even when muted, mix
// with other apps' audio, and take the lock-screen controls. A desktop has nothing of the kind, so
// the real session accepts every step; the steps stay so music starts in the same order everywhere.
class AudioSession
{
public:
    virtual ~AudioSession() = default;

    // Category "playback", mode "default", mixing with other apps' audio. False with `error` on failure.
    virtual bool setPlaybackCategoryMixingWithOthers(QString *error) = 0;
    virtual bool setActive(QString *error) = 0;
    virtual void beginReceivingRemoteControlEvents() = 0;

    // The session of this device.
    static AudioSession &shared();
};

// The desktop session: every step succeeds and changes nothing.
class NullAudioSession final : public AudioSession
{
public:
    bool setPlaybackCategoryMixingWithOthers(QString *) override { return true; }
    bool setActive(QString *) override { return true; }
    void beginReceivingRemoteControlEvents() override { }
};

} // namespace audio
