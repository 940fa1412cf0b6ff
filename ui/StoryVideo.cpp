#include "ui/StoryVideo.h"

#include "platform/Console.h"
#include "ui/ResourceFileCache.h"

#include <QFile>

namespace {
const QString skipped = QStringLiteral("Story video skipped: ");
}

StoryVideo::StoryVideo(QObject *parent)
    : QObject(parent)
{ }

QUrl StoryVideo::playableFor(const QUrl &url)
{
    if (url.scheme() == QLatin1String("qrc")) {
        const QString resource = QLatin1Char(':') + url.path();
        if (!QFile::exists(resource))
            return {};
        const QString copy = resourcefilecache::localCopy(resource);
        return copy.isEmpty() ? url : QUrl::fromLocalFile(copy);
    }
    if (url.isLocalFile() && QFile::exists(url.toLocalFile()))
        return url;
    return {};
}

void StoryVideo::setRequested(const QUrl &url)
{
    if (m_requested == url)
        return;
    m_requested = url;
    m_playable = playableFor(url);
    emit sourceChanged();
    if (m_playable.isEmpty())
        fail(QStringLiteral("file missing (%1)").arg(url.toDisplayString()));
}

void StoryVideo::setPlaying(bool playing)
{
    if (m_playing == playing)
        return;
    m_playing = playing;
    emit playingChanged();
    update();
}

void StoryVideo::setFrameShown(bool shown)
{
    if (m_frameShown == shown)
        return;
    m_frameShown = shown;
    emit frameShownChanged();
    update();
}

void StoryVideo::playerReachedEnd()
{
    if (m_playable.isEmpty())
        return;
    finish({});
}

void StoryVideo::playerFailed(const QString &message)
{
    fail(message.isEmpty() ? QStringLiteral("the player reported an error") : message);
}

void StoryVideo::fail(const QString &why)
{
    // The first account of the failure is the one that says why.
    if (m_ended || !m_failure.isEmpty())
        return;
    m_failure = why;
    update();
}

void StoryVideo::update()
{
    if (m_ended)
        return;
    if (!m_playing || m_frameShown || !m_failure.isEmpty())
        cancelDeadline();
    if (!m_playing)
        return;
    if (!m_failure.isEmpty()) {
        // A step later: the end runs the menu's end sequence, which must not run inside the step
        // that shows the story (that step stops the music the end starts again).
        if (!m_endDue) {
            m_endDue = true;
            Scheduler::shared().after(0, this, [this] { finish(m_failure); });
        }
        return;
    }
    // A frame drawn while the story was held unseen shows that it decodes: no deadline then.
    if (!m_frameShown && m_deadline == 0) {
        m_deadline = Scheduler::shared().after(frameDeadline, this, [this] {
            m_deadline = 0;
            finish(QStringLiteral("no frame within %1 s").arg(frameDeadline));
        });
    }
}

void StoryVideo::finish(const QString &why)
{
    if (m_ended)
        return;
    m_ended = true;
    cancelDeadline();
    if (!why.isEmpty())
        console::print(skipped + why);
    emit ended();
}

void StoryVideo::cancelDeadline()
{
    if (m_deadline == 0)
        return;
    Scheduler::shared().cancel(m_deadline);
    m_deadline = 0;
}
