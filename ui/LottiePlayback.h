#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The playback rules of the animation views. A view hands its settings over once, when it is
// built; later changes of the view's fields do not reach a player that is already running.
class LottiePlayback : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY startedChanged)
    Q_PROPERTY(double animationWidth READ animationWidth NOTIFY startedChanged)
    Q_PROPERTY(double animationHeight READ animationHeight NOTIFY startedChanged)
    Q_PROPERTY(int frameRate READ frameRate NOTIFY startedChanged)
    Q_PROPERTY(int loops READ loops NOTIFY startedChanged)
    Q_PROPERTY(bool loopsForever READ loopsForever NOTIFY startedChanged)
    // A finite animation that has started and not yet reported its end, and how long one pass
    // takes at its speed (tests wait for stillness with these).
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(double duration READ duration NOTIFY startedChanged)

public:
    enum LoopMode { PlayOnce, Loop };
    Q_ENUM(LoopMode)

    static constexpr double activeSpeed = 1.75;
    // The player's own count for "repeat without end".
    static constexpr int infiniteLoops = -1;

    explicit LottiePlayback(QObject *parent = nullptr);

    // Speed-up of an active piece.
    static double speedFor(bool ifActive) { return ifActive ? activeSpeed : 1.0; }
    // Only a view that asks for both loops; the player's default plays once.
    static bool loopsFor(bool contentMode, bool isLoop) { return contentMode && isLoop; }

    // The animation view's settings; only the first call counts.
    Q_INVOKABLE void start(const QString &animationName, bool ifActive, bool contentMode, bool isLoop);
    // The second view's settings: a file name and a loop mode, normal speed.
    Q_INVOKABLE void startWithMode(const QString &lottieFile, LoopMode loopMode);
    // The player reached the end of its last loop.
    Q_INVOKABLE void playerFinished();

    bool started() const { return m_started; }
    QUrl source() const { return m_source; }
    double animationWidth() const { return m_width; }
    double animationHeight() const { return m_height; }
    int frameRate() const { return m_frameRate; }
    int loops() const { return m_loopsForever ? infiniteLoops : 1; }
    bool loopsForever() const { return m_loopsForever; }
    bool hasCompleted() const { return m_completed; }
    double duration() const { return m_duration; }
    bool running() const { return m_started && !m_source.isEmpty() && !m_loopsForever && !m_completed; }

signals:
    void startedChanged();
    void runningChanged();
    // Played to its end; never for a looping animation, at most once per view.
    void playedToEnd();

private:
    void begin(const QString &name, double speed, bool loopsForever);

    bool m_started = false;
    bool m_completed = false;
    bool m_loopsForever = false;
    QUrl m_source;
    double m_width = 0;
    double m_height = 0;
    int m_frameRate = 0;
    double m_duration = 0;
};
