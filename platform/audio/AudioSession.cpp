/*
 * Hands out one NullAudioSession, built on first use.
 */
#include "platform/audio/AudioSession.h"

namespace audio {

AudioSession &AudioSession::shared()
{
    static NullAudioSession session;
    return session;
}

} // namespace audio
