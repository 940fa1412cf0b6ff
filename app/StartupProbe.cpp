/*
 * Speaks the start-up meter's line protocol over stderr and stdin. Commands read from stdin go
 * through run() to the navigation path or to the game on screen. Each command that is carried out
 * arms watchForComplete. The GUI thread then checks before every frame whether any visible image
 * is still loading, and the next swapped frame reports "complete" once that check has passed. The
 * three atomics are the only state the GUI and render threads share.
 */
#include "app/StartupProbe.h"

#include "app/RendererChoice.h"
#include "game/GameController.h"
#include "match/GameCenterManager.h"
#include "navigation/Destination.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const QByteArray &line)
{
    // Flushed at once so that a reader on a pipe sees each line as it happens.
    std::fprintf(stderr, "probe %s\n", line.constData());
    std::fflush(stderr);
}

GameController *findGame(QObject *object)
{
    // Searches depth-first, first through QObject children and then through visual child items.
    // The first GameController found wins; the result is null when there is none.
    if (auto *game = qobject_cast<GameController *>(object))
        return game;
    for (QObject *child : object->children())
        if (auto *game = findGame(child))
            return game;
    if (auto *item = qobject_cast<QQuickItem *>(object))
        for (QQuickItem *child : item->childItems())
            if (auto *game = findGame(child))
                return game;
    return nullptr;
}

} // namespace

StartupProbe::StartupProbe(QQuickWindow &window, GameCenterManager &manager, QObject *parent)
    : QObject(parent)
    , m_window(&window)
    , m_manager(&manager)
{
    // A frame that fails the check leaves the wait in place, and a later frame checks again.
    // Because waiting starts as true, the first complete frame is reported without any command.
    connect(&window, &QQuickWindow::afterAnimating, this, [this] {
        if (m_waitingForComplete && m_window)
            m_frameIsComplete = !anyPictureLoading(m_window->contentItem());
    });
    // Swapped on the render thread with the threaded render loop: only atomics and stderr here.
    connect(
        &window, &QQuickWindow::frameSwapped, this,
        [this] {
            // exchange makes the renderer and frame lines print only once.
            if (!m_firstFrameSeen.exchange(true)) {
                say(QByteArray("renderer ") + renderer::nameOf(m_window->rendererInterface()->graphicsApi()));
                say("frame");
            }
            // Both flags are cleared before printing, so each wait ends with at most one
            // "complete".
            if (m_waitingForComplete && m_frameIsComplete) {
                m_waitingForComplete = false;
                m_frameIsComplete = false;
                say("complete");
            }
        },
        Qt::DirectConnection);

    // The notifier fires on the GUI thread whenever stdin has something to read.
    m_stdin = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_stdin, &QSocketNotifier::activated, this, &StartupProbe::readCommands);
}

StartupProbe::~StartupProbe() = default;

bool StartupProbe::requested()
{
    return qEnvironmentVariableIsSet("VELLMOOR_PROBE");
}

void StartupProbe::watchForComplete()
{
    m_frameIsComplete = false;
    // The frame flag is cleared before waiting starts, so a true left over from an earlier frame
    // cannot end the new wait.
    m_waitingForComplete = true;
    // Asks for a frame so the check runs even when the command changes nothing visible.
    if (m_window)
        m_window->update();
}

void StartupProbe::readCommands()
{
    char buffer[256];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // End of input or a read error disables the notifier; otherwise a closed stdin would keep
    // reporting itself readable.
    if (got <= 0) {
        m_stdin->setEnabled(false);
        return;
    }
    // Bytes stay buffered until a newline arrives. For example, "level 3\nho" runs "level 3" and
    // keeps "ho" for the next read.
    m_pending.append(buffer, got);
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        // Trimming drops a trailing "\r" and surrounding spaces before matching.
        const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
        m_pending.remove(0, end + 1);
        const QByteArray reply = (run(line) ? "ok " : "unknown ") + line.toUtf8();
        say(reply);
    }
}

bool StartupProbe::run(const QString &line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // An empty line, or a manager that has been destroyed, is reported as unknown.
    if (words.isEmpty() || !m_manager)
        return false;
    const QString &command = words.first();
    if (command == QLatin1String("level") && words.size() == 2) {
        bool isNumber = false;
        // A word that is not a number, or a number for which gameLevelFromRaw gives no level, is
        // refused.
        const auto level = gameLevelFromRaw(words[1].toInt(&isNumber));
        if (!isNumber || !level)
            return false;
        Navigation::openLevel(*m_manager, rawValue(*level));
    } else if (command == QLatin1String("pause") && words.size() == 1) {
        GameController *game = m_window ? findGame(m_window->contentItem()) : nullptr;
        if (!game)
            return false;
        game->togglePause();
    } else if (command == QLatin1String("home") && words.size() == 1) {
        m_manager->goHome();
    } else {
        return false;
    }
    // Only a command that was carried out starts a new wait for "complete".
    watchForComplete();
    return true;
}

bool StartupProbe::anyPictureLoading(QQuickItem *item)
{
    // Hidden items are skipped along with everything under them, so a loading image on a hidden
    // screen does not hold back "complete".
    if (!item || !item->isVisible())
        return false;
    // QQuickImageBase's status: 2 is Loading.
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
        return true;
    for (QQuickItem *child : item->childItems())
        if (anyPictureLoading(child))
            return true;
    return false;
}
