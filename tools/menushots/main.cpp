// Renders the main menu as the application shows it, with the application's own objects, and
// writes one PNG per scene: in each language the menu, each page of the map pager, the info panel
// and the reset alert; the hearts pop-up and a frame of the story video.
//     menushots [output folder] [width height]
#include "app/VellmoorApp.h"
#include "menu/MenuController.h"
#include "tools/shots/ShotDriver.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    // One size a run; render.sh runs it once per phone.
    shots::Driver driver(argc, argv,
        { .usage = QStringLiteral("[OUTPUT_DIR] [WIDTH HEIGHT]"),
            .defaultDir = QStringLiteral(VELLMOOR_SHOTS_DIR),
            .sizes = { QSize(390, 844) } });
    // The driver starts from a fresh player: the story video is still to come.
    VellmoorApp vellmoor;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    if (!vellmoor.launch(engine, QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/app/Main.qml"))))
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    auto *menu = window ? window->findChild<MenuController *>() : nullptr;
    if (!menu)
        return 1;
    // The menu steps through its languages with its own button, as a player does.
    const QStringList languages = AppLanguageManager::availableLanguages();
    const auto onMenu = [window](const auto &step) {
        return [window, step](const shots::Pass &) {
            step();
            return window;
        };
    };
    const auto nothing = [] { };
    const auto nextLanguage = [menu] { menu->nextLanguage(); };

    std::vector<shots::Scene> scenes = { { "menu-en-%size",
        [window](const shots::Pass &pass) {
            window->resize(pass.size);
            return window;
        },
        2500 } };
    for (qsizetype i = 1; i < languages.size(); ++i)
        scenes.push_back({ QStringLiteral("menu-%1-%size").arg(languages[i]), onMenu(nextLanguage), 500 });
    scenes.push_back({ "story-video-%size", onMenu([menu] {
                           menu->nextLanguage();
                           menu->tapVersusAI();
                       }),
        3500, {}, true, [menu] {
            menu->storyVideoEnded();
            shots::settle(1500);
        } });
    // Every page in each language: the titles and the closing page's two texts.
    for (const QString &language : languages) {
        for (int page = 1; page <= menu->numberOfMaps() + 1; ++page) {
            const bool last = page == menu->numberOfMaps() + 1;
            scenes.push_back({ QStringLiteral("pager-%1-%2-%size").arg(page).arg(language),
                onMenu([menu, page] { menu->selectMap(page); }), 1200, {}, true,
                last ? std::function<void()>(nextLanguage) : nothing });
        }
    }
    scenes.back().leave = [menu] {
        menu->nextLanguage();
        menu->toggleLevelMap();
        shots::settle(800);
    };
    // The info panel and the reset alert in each language: their buttons hold the longest words.
    for (const QString &language : languages) {
        scenes.push_back({ QStringLiteral("info-panel-%1-%size").arg(language),
            onMenu([menu] { menu->toggleCreditScreen(); }), 2500 });
        scenes.push_back({ QStringLiteral("reset-alert-%1-%size").arg(language),
            onMenu([menu] { menu->showResetAlert(); }), 500, {}, true, [menu] {
                menu->cancelReset();
                menu->closeCreditScreen();
                menu->nextLanguage();
                shots::settle(300);
            } });
    }
    scenes.push_back({ "hearts-pop-up-%size", onMenu([menu] { menu->toggleHeartAlert(); }), 1200 });
    return driver.run(scenes);
}
