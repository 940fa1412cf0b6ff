#include "ui/StoryVideo.h"

#include "ui/ResourceFileCache.h"

#include <QFile>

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
}

void StoryVideo::playerReachedEnd()
{
    if (m_ended || m_playable.isEmpty())
        return;
    m_ended = true;
    emit ended();
}
