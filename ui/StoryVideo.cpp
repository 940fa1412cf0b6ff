#include "ui/StoryVideo.h"

#include <QFile>

StoryVideo::StoryVideo(QObject *parent)
    : QObject(parent)
{ }

bool StoryVideo::exists(const QUrl &url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QFile::exists(QLatin1Char(':') + url.path());
    if (url.isLocalFile())
        return QFile::exists(url.toLocalFile());
    return false;
}

void StoryVideo::setRequested(const QUrl &url)
{
    if (m_requested == url)
        return;
    m_requested = url;
    m_playable = exists(url) ? url : QUrl();
    emit sourceChanged();
}

void StoryVideo::playerReachedEnd()
{
    if (m_ended || m_playable.isEmpty())
        return;
    m_ended = true;
    emit ended();
}
