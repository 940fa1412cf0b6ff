#pragma once

#include <QString>
#include <QUrl>

#include <memory>

namespace audio {

// One loaded sound. Destroying a player ends its sound at once; that is how a new sound in a slot
// cuts off the previous one.
class AudioPlayer
{
public:
    virtual ~AudioPlayer() = default;

    // -1 repeats forever; 0 plays once (the default).
    virtual void setNumberOfLoops(int loops) = 0;
    // 0.0 to 1.0; a new player plays at 1.0.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    // Loads what playing needs ahead of time, so `play` starts without delay.
    virtual void prepareToPlay() = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
};

// What kind of sound a player is made for; backends may pick a different engine for each.
enum class PlayerRole {
    effect, // short, played once, wants low latency
    music, // long, looped
};

struct PlayerError
{
    QString description; // readable, printed after the caller's console prefix
};

// Makes players from resource URLs.
class AudioPlayerFactory
{
public:
    virtual ~AudioPlayerFactory() = default;

    // A player for the sound at `url`, or nullptr with `error` filled when the sound cannot be used.
    virtual std::unique_ptr<AudioPlayer> makePlayer(const QUrl &url, PlayerRole role, PlayerError *error) = 0;
};

} // namespace audio
