// Renders the heart badge and the hearts pop-up as a 390 by 844 phone screen shows them and writes
// one PNG per scene, so the views can be looked at without a display.
#include "platform/SettingsStore.h"
#include "services/language/AppLanguageManager.h"
#include "ui/Fonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(VellmoorPlugin)

namespace {

// A night-sky screen with the badge where the menu's top bar puts it; `overlay` goes on top.
QByteArray scene(const QByteArray &overlay)
{
    return R"(
import QtQuick
import QtQuick.Window
import Vellmoor
Window {
    width: 390
    height: 844
    visible: true
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#2b1b66" }
            GradientStop { position: 1; color: "#0b0620" }
        }
    }
    HeartView {
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 70
    }
)" + overlay
        + "\n}\n";
}

const QByteArray popUp = R"(
    Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.8) }
    HeartStatusView {
        anchors.fill: parent
        anchors.bottomMargin: 100
        isPresent: true
    }
)";

QImage render(QQmlApplicationEngine &engine, const QByteArray &qml)
{
    const int before = engine.rootObjects().size();
    engine.loadData(qml);
    if (engine.rootObjects().size() == before)
        return {};
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constLast());
    if (!window)
        return {};
    // Pictures load asynchronously; let them arrive before grabbing.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QImage image = window->grabWindow();
    window->close();
    return image;
}

// The part of `image` inside `logical`, a rectangle in points.
QImage crop(const QImage &image, const QRectF &logical)
{
    const qreal ratio = image.devicePixelRatio();
    return image.copy(QRectF(logical.topLeft() * ratio, logical.size() * ratio).toRect());
}

} // namespace

int main(int argc, char *argv[])
{
    // Without a display, render offscreen. Shader effects need OpenGL, which the offscreen platform
    // lacks here; render.sh runs the tool under a virtual X server instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerApplicationFonts();
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VELLMOOR_SHOTS_DIR);
    QDir().mkpath(dir);

    // Switching languages writes the store; keep the player's own settings out of it.
    QTemporaryDir storeDir;
    SettingsStore::useFile(storeDir.filePath(QStringLiteral("shots.ini")));
    AppLanguageManager languages;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("appLanguageManager"), &languages);

    QTextStream out(stdout);
    bool ok = true;
    const QStringList codes = { QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("zh-Hans") };
    const QImage badge = render(engine, scene({}));
    ok &= badge.save(dir + QStringLiteral("/badge.png"));
    ok &= crop(badge, QRectF(250, 50, 140, 90)).save(dir + QStringLiteral("/badge-closeup.png"));
    for (const QString &code : codes) {
        languages.setLanguage(code);
        const QImage popUpShot = render(engine, scene(popUp));
        ok &= popUpShot.save(dir + QStringLiteral("/popup-%1.png").arg(code));
        ok &= crop(popUpShot, QRectF(40, 220, 310, 280))
                  .save(dir + QStringLiteral("/popup-%1-closeup.png").arg(code));
    }
    out << (ok ? "wrote " : "failed to write some of ") << dir << "\n";
    return ok ? 0 : 1;
}
