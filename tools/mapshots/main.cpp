// Renders the level map pages (fresh and advanced progress, the sealed card, the seal half open)
// and the credits card (in every language, at the top and where its drift ends) as 390 by 844 and
// 375 by 667 phones show them, one PNG per scene, so the screens can be looked at without a display.
#include "match/GameCenterManager.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "services/language/AppLanguageManager.h"
#include "ui/Fonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(VellmoorPlugin)

namespace {

QByteArray screen(QSize size, const QByteArray &content)
{
    return "import QtQuick\nimport Vellmoor\nWindow {\n    id: phone\n"
           "    readonly property var matchState: gameCenterManager\n"
           "    readonly property var languages: appLanguageManager\n    width: "
        + QByteArray::number(size.width()) + "\n    height: " + QByteArray::number(size.height()) + R"(
    visible: true
    color: "black"
    Image {
        anchors.fill: parent
        source: Assets.image("mapsTabBackground")
        sourceSize: Qt.size(2 * width, 2 * height)
        fillMode: Image.PreserveAspectCrop
    }
)" + content
        + "\n}\n";
}

QByteArray page(int bundle, const QByteArray &extra = {})
{
    return "MapsTabView { anchors.centerIn: parent; levelBundle: " + QByteArray::number(bundle)
        + "; gameCenterManager: phone.matchState; languageManager: phone.languages\n" + extra + "}\n";
}

const QByteArray credits = R"(
    Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.8) }
    CreditView {
        id: credits
        anchors.centerIn: parent
        isPresent: true
        languageManager: phone.languages
    }
)";

void settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Loads `qml`, lets it settle for `wait` ms (after `prepare` has run on the window) and grabs it.
QImage render(QQmlApplicationEngine &engine, const QByteArray &qml, int wait,
    const std::function<void(QQuickWindow *)> &prepare = {})
{
    const qsizetype before = engine.rootObjects().size();
    engine.loadData(qml);
    if (engine.rootObjects().size() == before)
        return {};
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constLast());
    if (!window)
        return {};
    settle(200);
    if (prepare)
        prepare(window);
    settle(wait);
    QImage image = window->grabWindow();
    window->close();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerApplicationFonts();
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VELLMOOR_SHOTS_DIR);
    QDir().mkpath(dir);

    // The seal and the language write the store; keep the player's own settings out of it.
    QTemporaryDir storeDir;
    SettingsStore::useFile(storeDir.filePath(QStringLiteral("shots.ini")));
    SettingsStore &store = SettingsStore::shared();
    AppLanguageManager languages;
    GameCenterManager manager(CellState::player1);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("gameCenterManager"), &manager);
    engine.rootContext()->setContextProperty(QStringLiteral("appLanguageManager"), &languages);

    QTextStream out(stdout);
    bool ok = true;
    auto save = [&](const QImage &image, const QString &name) {
        const bool saved
            = !image.isNull() && image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!saved)
            out << "could not render " << name << "\n";
        ok &= saved;
    };

    struct Progress
    {
        const char *name;
        int achieved;
        int bundle;
    };
    const Progress progresses[] = { { "fresh", 1, 1 }, { "level2-4", 11, 2 }, { "level3-5", 19, 3 } };
    const QSize sizes[] = { { 390, 844 }, { 375, 667 } };
    for (const QSize size : sizes) {
        const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
        store.setBool(settingskeys::firstShowMap, true);
        for (const Progress &progress : progresses) {
            manager.setAchievedLevel(progress.achieved);
            manager.setCurrentBundle(progress.bundle);
            for (int bundle = 1; bundle <= 3; ++bundle)
                save(render(engine, screen(size, page(bundle)), 300),
                    QStringLiteral("map%1-%2").arg(bundle).arg(QLatin1String(progress.name)) + suffix);
        }

        // The first display: the seal over the first map, then caught half way as it opens.
        manager.setAchievedLevel(1);
        manager.setCurrentBundle(1);
        store.remove(settingskeys::firstShowMap);
        save(render(engine, screen(size, page(1, "onScreen: false")), 200),
            QStringLiteral("seal-closed") + suffix);
        save(render(engine, screen(size, page(1, "onScreen: false")), 200,
                 [](QQuickWindow *window) {
                     for (auto *item : window->findChildren<QQuickItem *>(QStringLiteral("seal")))
                         item->setProperty("progress", 0.5);
                 }),
            QStringLiteral("seal-half-open") + suffix);

        for (const QString &code : AppLanguageManager::availableLanguages()) {
            languages.setLanguage(code);
            save(render(engine, screen(size, credits), 300),
                QStringLiteral("credits-%1-top").arg(code) + suffix);
            // After its drift: one second's wait, then a share of six seconds.
            save(render(engine, screen(size, credits), 4200),
                QStringLiteral("credits-%1-drifted").arg(code) + suffix);
        }
        languages.setLanguage(QStringLiteral("en"));
    }
    out << (ok ? "wrote " : "failed to write some of ") << dir << "\n";
    return ok ? 0 : 1;
}
