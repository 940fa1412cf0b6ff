#include "platform/ApplicationActivity.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

bool ApplicationActivity::isBackground(Qt::ApplicationState state, const std::optional<WindowFacts> &window)
{
    if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
        return true;
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    // On a phone an inactive application is already on its way out (the app switcher, a call).
    if (state == Qt::ApplicationInactive)
        return true;
#endif
    return window && (!window->visible || window->minimized || !window->exposed);
}

ApplicationActivity::ApplicationActivity(QObject *parent)
    : QObject(parent)
{
    if (qGuiApp) {
        m_state = qGuiApp->applicationState();
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &ApplicationActivity::setApplicationState);
    }
    m_inBackground = isBackground(m_state, m_window);
}

ApplicationActivity::~ApplicationActivity()
{
    if (m_followed)
        m_followed->removeEventFilter(this);
}

ApplicationActivity &ApplicationActivity::shared()
{
    static ApplicationActivity activity;
    return activity;
}

void ApplicationActivity::followWindow(QWindow *window)
{
    for (const auto &watch : std::as_const(m_windowWatches))
        disconnect(watch);
    m_windowWatches.clear();
    if (m_followed)
        m_followed->removeEventFilter(this);
    m_followed = window;
    if (window) {
        m_windowWatches << connect(window, &QWindow::visibleChanged, this, &ApplicationActivity::readWindow)
                        << connect(window, &QWindow::windowStateChanged, this, &ApplicationActivity::readWindow)
                        << connect(window, &QObject::destroyed, this, [this] { setWindowFacts(std::nullopt); });
        // A window tells of its exposure only through events.
        window->installEventFilter(this);
    }
    // The first reading of a window is where we start from, not a change: a window not shown yet
    // has not been put away, and nothing was started that its showing would have to cancel.
    m_quiet = true;
    readWindow();
    m_quiet = false;
}

void ApplicationActivity::readWindow()
{
    if (!m_followed) {
        setWindowFacts(std::nullopt);
        return;
    }
    setWindowFacts(WindowFacts { m_followed->isVisible(),
        m_followed->windowStates().testFlag(Qt::WindowMinimized), m_followed->isExposed() });
}

bool ApplicationActivity::eventFilter(QObject *watched, QEvent *event)
{
    // Read once the window has taken the event in, whatever order the platform sets its state in.
    if (watched == m_followed && event->type() == QEvent::Expose)
        QMetaObject::invokeMethod(this, &ApplicationActivity::readWindow, Qt::QueuedConnection);
    return false;
}

void ApplicationActivity::setApplicationState(Qt::ApplicationState state)
{
    m_state = state;
    update();
}

void ApplicationActivity::setWindowFacts(const std::optional<WindowFacts> &facts)
{
    m_window = facts;
    update();
}

void ApplicationActivity::update()
{
    const bool inBackground = isBackground(m_state, m_window);
    if (inBackground == m_inBackground)
        return;
    m_inBackground = inBackground;
    emit inBackgroundChanged();
    if (m_quiet)
        return;
    if (inBackground)
        emit enteredBackground();
    else
        emit enteredForeground();
}
