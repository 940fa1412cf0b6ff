// Renders the main menu as the application shows it, with the application's own objects, and
// writes one PNG per scene: in each language the menu, each page of the map pager, the info panel
// and the reset alert; the hearts pop-up and a frame of the story video.
//     menushots [output folder] [width height]
#include "app/VellmoorApp.h"
#include "menu/MenuController.h"
#include "platform/SettingsStore.h"
#include "services/language/AppLanguageManager.h"
#include "tools/shots/ShotFiles.h"
#include "ui/Fonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(VellmoorPlugin)

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QGuiApplication app(argc, argv);
    registerApplicationFonts();
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VELLMOOR_SHOTS_DIR));
    const QSize size = argc > 3
        ? QSize(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt())
        : QSize(390, 844);
    QDir().mkpath(dir.path());

    // A fresh player of our own: the story video still to come, and the player's settings untouched.
    QTemporaryDir storeDir;
    SettingsStore::useFile(storeDir.filePath(QStringLiteral("shots.ini")));
    VellmoorApp vellmoor;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    if (!vellmoor.launch(engine, QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/app/Main.qml"))))
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    auto *menu = window ? window->findChild<MenuController *>() : nullptr;
    if (!menu)
        return 1;
    window->resize(size);
    const QString tag = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
    bool ok = true;
    const auto shot = [&](const QString &name, int settleMs) {
        shots::settle(settleMs);
        ok &= shots::save(window->grabWindow(), dir, name + tag);
    };

    shot(QStringLiteral("menu-en"), 2500);
    const QStringList languages = AppLanguageManager::availableLanguages();
    for (qsizetype i = 1; i < languages.size(); ++i) {
        menu->nextLanguage();
        shot(QStringLiteral("menu-") + languages[i], 500);
    }
    menu->nextLanguage();

    menu->tapVersusAI();
    shot(QStringLiteral("story-video"), 3500);
    menu->storyVideoEnded();
    shots::settle(1500);
    // Every page in each language: the titles and the closing page's two texts.
    for (const QString &language : languages) {
        for (int page = 1; page <= menu->numberOfMaps() + 1; ++page) {
            menu->selectMap(page);
            shot(QStringLiteral("pager-%1-%2").arg(page).arg(language), 1200);
        }
        menu->nextLanguage();
    }
    menu->toggleLevelMap();
    shots::settle(800);

    // The info panel and the reset alert in each language: their buttons hold the longest words.
    for (const QString &language : languages) {
        menu->toggleCreditScreen();
        shot(QStringLiteral("info-panel-") + language, 2500);
        menu->showResetAlert();
        shot(QStringLiteral("reset-alert-") + language, 500);
        menu->cancelReset();
        menu->closeCreditScreen();
        menu->nextLanguage();
        shots::settle(300);
    }
    menu->toggleHeartAlert();
    shot(QStringLiteral("hearts-pop-up"), 1200);
    return ok ? 0 : 1;
}
