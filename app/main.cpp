#include "app/FirstFrame.h"
#include "app/HeapTrimmer.h"
#include "app/RendererChoice.h"
#include "app/StartupProbe.h"
#include "app/VellmoorApp.h"
#include "match/GameCenterManager.h"
#include "platform/gameservice/WebSocketGameService.h"
#include "platform/reachability/DeferredReachabilitySource.h"
#include "services/network/NetworkMonitor.h"
#include "ui/Fonts.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(VellmoorPlugin)

int main(int argc, char *argv[])
{
    // Qt 6.4's sound and music run on GStreamer; its FFmpeg backend is still a preview.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Vellmoor"));
    QGuiApplication::setOrganizationName(QStringLiteral("Vellmoor"));
    // Before the window: Qt Quick's software renderer where OpenGL would only be software anyway.
    renderer::apply();

    registerApplicationFonts();
    // The reachability watch starts once the first frame is on screen (see below).
    auto reachability = std::make_unique<reachability::DeferredReachabilitySource>(
        &reachability::ReachabilitySource::makeDefault);
    auto *heldReachability = reachability.get();
    NetworkMonitor networkMonitor(std::move(reachability));
    NetworkMonitor::setShared(&networkMonitor);
    // Online play talks to the game server named by the settings (a local one by default); its link
    // waits for the first frame too.
    auto *gameService = gameservice::WebSocketGameService::installShared(&app);
    gameService->holdLink();
    VellmoorApp vellmoor;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    if (!vellmoor.launch(engine, QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/app/Main.qml"))))
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    afterFirstFrame(*window, [heldReachability, gameService] {
        heldReachability->release();
        gameService->releaseLink();
    });
    if (auto *manager = qobject_cast<GameCenterManager *>(vellmoor.gameCenterManager())) {
        new HeapTrimmer(*manager, HeapTrimmer::trimHeap, &app);
        if (StartupProbe::requested())
            new StartupProbe(*window, *manager, &app);
    }
    const int status = app.exec();
    NetworkMonitor::setShared(nullptr);
    return status;
}
