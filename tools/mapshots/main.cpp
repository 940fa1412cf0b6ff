// Renders the level map pages (fresh and advanced progress, the sealed card, the seal half open)
// and the credits card (in every language, at the top and where its drift ends) as 390 by 844 and
// 375 by 667 phones show them, one PNG per scene, so the screens can be looked at without a display.
#include "match/GameCenterManager.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "tools/shots/ShotDriver.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// The maps' night sky behind `content`, which finds the match state as `phone.matchState`.
QByteArray screen(QSize size, const QByteArray &content)
{
    return shots::phone(size, R"(
    readonly property var matchState: gameCenterManager
    Image {
        anchors.fill: parent
        source: Assets.image("mapsTabBackground")
        sourceSize: Qt.size(2 * width, 2 * height)
        fillMode: Image.PreserveAspectCrop
    }
)" + content);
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

} // namespace

int main(int argc, char *argv[])
{
    shots::Driver driver(argc, argv,
        { .defaultDir = QStringLiteral(VELLMOOR_SHOTS_DIR),
            .languages = AppLanguageManager::availableLanguages() });
    SettingsStore &store = SettingsStore::shared();
    GameCenterManager manager(CellState::player1);
    driver.engine().rootContext()->setContextProperty(QStringLiteral("gameCenterManager"), &manager);

    // The maps and the seal look the same in every language; the credits card is shot in each.
    std::vector<shots::Scene> scenes;
    struct Progress
    {
        const char *name;
        int achieved;
        int bundle;
    };
    for (const Progress progress : { Progress { "fresh", 1, 1 }, { "level2-4", 11, 2 }, { "level3-5", 19, 3 } }) {
        for (int bundle = 1; bundle <= 3; ++bundle) {
            scenes.push_back({ QStringLiteral("map%1-%2-%size").arg(bundle).arg(QLatin1String(progress.name)),
                [&, progress, bundle](const shots::Pass &pass) {
                    store.setBool(settingskeys::firstShowMap, true);
                    manager.setAchievedLevel(progress.achieved);
                    manager.setCurrentBundle(progress.bundle);
                    return driver.show(screen(pass.size, page(bundle)));
                },
                shots::loading + 300, {}, false });
        }
    }
    // The first display: the seal over the first map, then caught half way as it opens.
    const auto sealed = [&](const shots::Pass &pass) {
        manager.setAchievedLevel(1);
        manager.setCurrentBundle(1);
        store.remove(settingskeys::firstShowMap);
        return driver.show(screen(pass.size, page(1, "onScreen: false")));
    };
    scenes.push_back({ "seal-closed-%size", sealed, shots::loading + 200, {}, false });
    scenes.push_back({ "seal-half-open-%size",
        [&](const shots::Pass &pass) {
            QQuickWindow *window = sealed(pass);
            shots::settle(shots::loading);
            for (auto *item : window ? window->findChildren<QQuickItem *>(QStringLiteral("seal")) : QList<QQuickItem *> {})
                item->setProperty("progress", 0.5);
            return window;
        },
        200, {}, false });
    const auto showCredits = [&](const shots::Pass &pass) { return driver.show(screen(pass.size, credits)); };
    scenes.push_back({ "credits-%language-top-%size", showCredits, shots::loading + 300 });
    // After its drift: one second's wait, then a share of six seconds.
    scenes.push_back({ "credits-%language-drifted-%size", showCredits, shots::loading + 4200 });
    return driver.run(scenes);
}
