/*
 * Holds a view's playback settings after the first start call. It reads the animation's header for
 * size, frame rate scaled by speed, and one pass's duration. playerFinished() then marks a finite
 * animation done and emits its end once.
 */
#include "ui/LottiePlayback.h"

#include "ui/AnimationInfo.h"

#include <cmath>

LottiePlayback::LottiePlayback(QObject *parent)
    : QObject(parent)
{ }

void LottiePlayback::start(const QString &animationName, bool ifActive, bool contentMode, bool isLoop)
{
    begin(animationName, speedFor(ifActive), loopsFor(contentMode, isLoop));
}

void LottiePlayback::startWithMode(const QString &lottieFile, LoopMode loopMode)
{
    begin(lottieFile, 1.0, loopMode == Loop);
}

void LottiePlayback::begin(const QString &name, double speed, bool loopsForever)
{
    // Later calls are ignored, so settings cannot change once the player has its source.
    if (m_started)
        return;
    m_started = true;
    m_loopsForever = loopsForever;
    // A missing animation is not reported: the view simply stays empty.
    const AnimationInfo info = AnimationInfo::load(name);
    if (info.valid) {
        m_source = AnimationInfo::url(name);
        m_width = info.width;
        m_height = info.height;
        // Speed is folded into the frame rate. 30 fps at 1.75 gives 52.5, rounded to 53, and 60
        // frames then take 60/53, about 1.13 s.
        m_frameRate = int(std::lround(info.frameRate * speed));
        m_duration = m_frameRate > 0 ? info.frameCount() / double(m_frameRate) : 0;
    }
    emit startedChanged();
    emit runningChanged();
}

void LottiePlayback::playerFinished()
{
    // Ignores ends before start, with no animation, for looping animations, or after the first
    // end, so playedToEnd fires at most once.
    if (!m_started || m_source.isEmpty() || m_loopsForever || m_completed)
        return;
    m_completed = true;
    emit runningChanged();
    emit playedToEnd();
}
