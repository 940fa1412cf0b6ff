#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The story video's rules: play it only when the bundle has it, and report its end once.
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
    // The requested video when it exists, else empty: a missing video plays nothing.
    QUrl playable() const { return m_playable; }

    // The player reached the end of the media.
    Q_INVOKABLE void playerReachedEnd();

    static bool exists(const QUrl &url);

signals:
    void sourceChanged();
    void ended();

private:
    QUrl m_requested;
    QUrl m_playable;
    bool m_ended = false;
};
