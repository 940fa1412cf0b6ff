#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The story video's rules: play it only when the bundle has it, from a local copy of the bundled
// file (see ResourceFileCache.h), and report its end once.
class StoryVideo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl requested READ requested WRITE setRequested NOTIFY sourceChanged)
    Q_PROPERTY(QUrl playable READ playable NOTIFY sourceChanged)

public:
    explicit StoryVideo(QObject *parent = nullptr);

    QUrl requested() const { return m_requested; }
    void setRequested(const QUrl &url);
    // What the player is given: a bundled video's local copy (or, when no copy can be written, the
    // bundled video itself), a local video as it is, and nothing for a missing video.
    QUrl playable() const { return m_playable; }

    // The player reached the end of the media.
    Q_INVOKABLE void playerReachedEnd();

    static QUrl playableFor(const QUrl &url);

signals:
    void sourceChanged();
    void ended();

private:
    QUrl m_requested;
    QUrl m_playable;
    bool m_ended = false;
};
