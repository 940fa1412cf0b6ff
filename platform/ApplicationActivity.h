#pragma once

#include <QObject>
#include <QPointer>

#include <optional>

class QWindow;

// Whether the application is in front of the player or put away: the one place that turns the
// application's state and its main window's state into "entered the background" and "back in the
// foreground". A desktop rarely reports a suspended or hidden application, so a main window that
// is minimised, hidden or not exposed counts as put away too. Losing the focus does not: another
// window beside the game leaves the game on screen, and two copies must be able to play each other
// side by side.
class ApplicationActivity : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool inBackground READ isInBackground NOTIFY inBackgroundChanged)

public:
    // What the main window shows of itself.
    struct WindowFacts
    {
        bool visible = false;
        bool minimized = false;
        bool exposed = false;
    };

    // The rule: whether an application in `state`, with its main window as `window` (none while
    // it has no main window), is in the background.
    static bool isBackground(Qt::ApplicationState state, const std::optional<WindowFacts> &window);

    // Follows the application's state when there is a GUI application.
    explicit ApplicationActivity(QObject *parent = nullptr);
    ~ApplicationActivity() override;

    // The application's source, which the application shell points at its main window.
    static ApplicationActivity &shared();

    // Follows `window` as the main window from now on; nullptr follows none.
    void followWindow(QWindow *window);

    // The inputs, as the application and the window report them (tests call them directly).
    void setApplicationState(Qt::ApplicationState state);
    void setWindowFacts(const std::optional<WindowFacts> &facts);

    bool isInBackground() const { return m_inBackground; }

signals:
    void inBackgroundChanged();
    // Only on a change: following a window that is not shown yet starts in the background
    // without a word, and its first showing is a return to the foreground.
    void enteredBackground();
    void enteredForeground();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readWindow();
    void update();

    Qt::ApplicationState m_state = Qt::ApplicationActive;
    std::optional<WindowFacts> m_window;
    QPointer<QWindow> m_followed;
    QList<QMetaObject::Connection> m_windowWatches;
    bool m_inBackground = false;
    // Set while the first reading of a newly followed window is taken.
    bool m_quiet = false;
};
