#pragma once

#include <QObject>
#include <QPointer>

#include <atomic>

class GameCenterManager;
class QQuickItem;
class QQuickWindow;
class QSocketNotifier;

// Lets the start-up meter (tools/startupmeter) watch and drive a running application without a
// person. Installed only when VELLMOOR_PROBE is set. It writes lines to stderr:
//   "probe renderer <name>"  which renderer draws (see renderer::nameOf), just before:
//   "probe frame"     the first frame is on screen;
//   "probe complete"  the first frame on screen with no visible picture still loading (again after
//                     each command that changes the screen);
//   "probe ok <cmd>"  a command was carried out; "probe unknown <line>" otherwise;
// and reads one command a line from stdin:
//   "level <n>"  opens the game of level n, as a level button does (through the navigation path);
//   "pause"      opens or closes the pause card of the game on screen;
//   "home"       goes back to the first screen (an empty path).
class StartupProbe : public QObject
{
    Q_OBJECT

public:
    StartupProbe(QQuickWindow &window, GameCenterManager &manager, QObject *parent = nullptr);
    ~StartupProbe() override;

    static bool requested();

    // Carries out one command line; false when it is not one.
    bool run(const QString &line);

private:
    void watchForComplete();
    void readCommands();
    static bool anyPictureLoading(QQuickItem *item);

    QPointer<QQuickWindow> m_window;
    QPointer<GameCenterManager> m_manager;
    QSocketNotifier *m_stdin = nullptr;
    QByteArray m_pending;
    // Written on the GUI thread before each frame is synchronised, read when it is swapped (the
    // render thread, with the threaded render loop).
    std::atomic<bool> m_frameIsComplete { false };
    std::atomic<bool> m_waitingForComplete { true };
    std::atomic<bool> m_firstFrameSeen { false };
};
