#pragma once

#include "platform/Scheduler.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The story video's rules: play it only when the bundle has it, from a local copy of the bundled
// file (see ResourceFileCache.h), and report its end once. A story that cannot play counts as
// ended, so that the player is never left on its first frame: the player's error, no frame drawn
// `frameDeadline` seconds after it should have started, or a missing file each end it, with one
// console line saying why. While unseen (`playing` off, made ahead of time) a failure is kept and
// ends the story only once it should play.
class StoryVideo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl requested READ requested WRITE setRequested NOTIFY sourceChanged)
    Q_PROPERTY(QUrl playable READ playable NOTIFY sourceChanged)
    // Whether the story should be playing now (its view is shown and has asked the player to play).
    Q_PROPERTY(bool playing READ playing WRITE setPlaying NOTIFY playingChanged)
    // A frame of the video has been drawn.
    Q_PROPERTY(bool frameShown READ frameShown WRITE setFrameShown NOTIFY frameShownChanged)

public:
    static constexpr double frameDeadline = 5.0;

    explicit StoryVideo(QObject *parent = nullptr);

    QUrl requested() const { return m_requested; }
    void setRequested(const QUrl &url);
    // What the player is given: a bundled video's local copy (or, when no copy can be written, the
    // bundled video itself), a local video as it is, and nothing for a missing video.
    QUrl playable() const { return m_playable; }

    bool playing() const { return m_playing; }
    void setPlaying(bool playing);
    bool frameShown() const { return m_frameShown; }
    void setFrameShown(bool shown);

    // The player reached the end of the media.
    Q_INVOKABLE void playerReachedEnd();
    // The player cannot play the video; `message` is its own account of why.
    Q_INVOKABLE void playerFailed(const QString &message);

    static QUrl playableFor(const QUrl &url);

signals:
    void sourceChanged();
    void playingChanged();
    void frameShownChanged();
    void ended();

private:
    void fail(const QString &why);
    // Brings the deadline and a kept failure in line with whether the story should play now.
    void update();
    void finish(const QString &why);
    void cancelDeadline();

    QUrl m_requested;
    QUrl m_playable;
    bool m_playing = false;
    bool m_frameShown = false;
    bool m_ended = false;
    // Why the story cannot play, noticed while it was unseen.
    QString m_failure;
    bool m_endDue = false;
    Scheduler::TaskId m_deadline = 0;
};
