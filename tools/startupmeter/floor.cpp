// startupfloor: the floor the start-up meter measures the application against: an empty Qt Quick
// window of the application's size and colour, made by the same QML engine, with nothing in it.
// It chooses its renderer as the application does and reports it and its first frame the way the
// application's probe does ("probe renderer <name>", "probe frame").
#include "app/RendererChoice.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    renderer::apply();
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "Window { width: 390; height: 844; visible: true; color: \"#1d1238\" }\n");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window, reported = false]() mutable {
            if (reported)
                return;
            reported = true;
            std::fprintf(stderr, "probe renderer %s\nprobe frame\nprobe complete\n",
                renderer::nameOf(window->rendererInterface()->graphicsApi()));
            std::fflush(stderr);
        },
        Qt::DirectConnection);
    return app.exec();
}
