#include "app/FirstFrame.h"

#include <QQuickWindow>

#include <memory>

void afterFirstFrame(QQuickWindow &window, std::function<void()> step)
{
    struct Pending
    {
        std::function<void()> step;
        QMetaObject::Connection connection;
    };
    auto pending = std::make_shared<Pending>();
    pending->step = std::move(step);
    // frameSwapped comes from the render thread with the threaded render loop: queued to the
    // window's (main) thread, and run once.
    pending->connection = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [pending] {
            QObject::disconnect(pending->connection);
            if (auto step = std::exchange(pending->step, nullptr))
                step();
        },
        Qt::QueuedConnection);
}
