// Renders the matchmaker sheet over the main menu in each of its stages (signing in, out of reach, searching,
// inviting, a failure, cancelled, found, unavailable) as 390 by 844 and 375 by 667 phones show
// them, in English, German and Chinese, one PNG per scene, so the sheet can be looked at without
// a display. A scripted game service puts the sheet in each stage.
//     sheetshots [output folder] [--invite]
// With --invite it renders instead the invitation prompt over the menu, with a second invitation
// waiting; its texts follow the system's language (LC_ALL, LANG or LANGUAGE), named in the files.
#include "match/GameCenterManager.h"
#include "platform/SettingsStore.h"
#include "platform/SystemTexts.h"
#include "platform/gameservice/GameService.h"
#include "services/language/AppLanguageManager.h"
#include "shots/ShotFiles.h"
#include "ui/Fonts.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(VellmoorPlugin)

namespace {

using namespace gameservice;

// A matchmaker that stands wherever the tool puts it.
class ScriptedMatchmaker final : public Matchmaker
{
public:
    void setMatchmakerDelegate(MatchmakerDelegate *delegate) override { m_delegate = delegate; }
    void start() override { moveTo(Phase::searching); }
    void invitePlayer(const QString &name) override { moveTo(Phase::inviting, name); }
    void cancel() override { moveTo(Phase::cancelled, m_peer); }
    QString status() const override { return {}; }
    bool isSearching() const override
    {
        return m_phase != Phase::failed && m_phase != Phase::cancelled && m_phase != Phase::found;
    }
    Phase phase() const override { return m_phase; }
    QString peerName() const override { return m_peer; }

    void moveTo(Phase phase, const QString &peer = {})
    {
        m_phase = phase;
        m_peer = peer;
        emit statusChanged();
    }
    void fail(Error::Reason reason, const QString &peer)
    {
        moveTo(Phase::failed, peer);
        if (m_delegate)
            m_delegate->matchmakerDidFailWithError(this, { QStringLiteral("scripted"), reason });
    }

private:
    MatchmakerDelegate *m_delegate = nullptr;
    Phase m_phase = Phase::idle;
    QString m_peer;
};

class ScriptedService final : public GameService, public LocalPlayer
{
public:
    LocalPlayer &localPlayer() override { return *this; }
    std::unique_ptr<Matchmaker> makeMatchmaker(const MatchRequest &) override { return make(); }
    std::unique_ptr<Matchmaker> makeMatchmaker(const Invite &) override { return make(); }
    void answerInvite(const QString &, bool) override { }
    void setAuthenticateHandler(AuthenticateHandler) override { }
    bool isAuthenticated() const override { return signedIn; }
    QString displayName() const override { return QStringLiteral("Ada"); }
    void registerListener(LocalPlayerListener *) override { }

    bool signedIn = true;
    QPointer<ScriptedMatchmaker> last;

private:
    std::unique_ptr<Matchmaker> make()
    {
        auto matchmaker = std::make_unique<ScriptedMatchmaker>();
        last = matchmaker.get();
        return matchmaker;
    }
};

QByteArray screen(QSize size)
{
    return "import QtQuick\nimport Vellmoor\nWindow {\n    id: phone\n"
           "    readonly property var matchState: gameCenterManager\n"
           "    readonly property var languages: appLanguageManager\n    width: "
        + QByteArray::number(size.width()) + "\n    height: " + QByteArray::number(size.height()) + R"(
    visible: true
    color: "black"
    MenuView {
        anchors.fill: parent
        gameCenterManager: phone.matchState
        languageManager: phone.languages
    }
    GameCenterView {
        anchors.fill: parent
        gameCenterManager: phone.matchState
    }
    InvitePrompt {}
}
)";
}

struct Scene
{
    const char *name;
    std::function<void(ScriptedService &)> before; // before the sheet opens
    std::function<void(ScriptedMatchmaker *)> after; // once it searches
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerApplicationFonts();
    const bool folderGiven = argc > 1 && !QString::fromLocal8Bit(argv[1]).startsWith(QLatin1String("--"));
    const QDir dir(folderGiven ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VELLMOOR_SHOTS_DIR));
    QDir().mkpath(dir.path());

    // The menu and the language write the store; keep the player's own settings out of it.
    QTemporaryDir storeDir;
    SettingsStore::useFile(storeDir.filePath(QStringLiteral("shots.ini")));
    ScriptedService service;
    // The invitation prompt follows the process-wide service.
    GameService::setShared(&service);
    AppLanguageManager languages;
    GameCenterManager manager(CellState::player1);
    manager.setGameService(&service);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("gameCenterManager"), &manager);
    engine.rootContext()->setContextProperty(QStringLiteral("appLanguageManager"), &languages);

    using Phase = Matchmaker::Phase;
    using Reason = Error::Reason;
    const QString bob = QStringLiteral("Bob");
    const std::vector<Scene> scenes = {
        { "signing-in", [](ScriptedService &s) { s.signedIn = false; }, {} },
        { "unreachable",
            [&](ScriptedService &s) {
                s.signedIn = false;
                manager.handleAuthentication(
                    nullptr, Error { QStringLiteral("scripted"), Reason::connectionLost });
            },
            {} },
        { "searching", {}, {} },
        { "inviting", {}, [&](ScriptedMatchmaker *m) { m->moveTo(Phase::inviting, bob); } },
        { "declined", {}, [&](ScriptedMatchmaker *m) { m->fail(Reason::declined, bob); } },
        { "no-such-player", {},
            [](ScriptedMatchmaker *m) { m->fail(Reason::unknownPlayer, QStringLiteral("Maximilian")); } },
        { "connection-lost", {}, [](ScriptedMatchmaker *m) { m->fail(Reason::connectionLost, {}); } },
        { "cancelled", {}, [](ScriptedMatchmaker *m) { m->moveTo(Phase::cancelled); } },
        { "found", {}, [&](ScriptedMatchmaker *m) { m->moveTo(Phase::found, bob); } },
        { "unavailable", [](ScriptedService &s) { s.signedIn = true; }, {} },
    };

    bool ok = true;
    const QSize sizes[] = { { 390, 844 }, { 375, 667 } };
    // The menu in a phone of `size`, drawn and settled; none when it cannot be made.
    const auto openPhone = [&engine](QSize size) {
        engine.loadData(screen(size));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constLast());
        if (window)
            shots::settle(1500);
        return window;
    };
    if (app.arguments().contains(QStringLiteral("--invite"))) {
        for (const QSize size : sizes) {
            auto *window = openPhone(size);
            if (!window)
                return 1;
            emit service.inviteReceived(QStringLiteral("first"), QStringLiteral("Annabelle-Marie"));
            emit service.inviteReceived(QStringLiteral("second"), QStringLiteral("Bo"));
            shots::settle(900);
            ok &= shots::save(window->grabWindow(), dir,
                QStringLiteral("invite-system-%1-%2x%3").arg(SystemTexts().language()).arg(size.width()).arg(size.height()));
            window->close();
        }
        return ok ? 0 : 1;
    }
    for (const QString code : { QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("zh-Hans") }) {
        languages.setLanguage(code);
        for (const QSize size : sizes) {
            auto *window = openPhone(size);
            if (!window)
                return 1;
            for (const Scene &scene : scenes) {
                service.signedIn = true;
                manager.handleAuthentication(nullptr, std::nullopt); // forgets a failed sign-in
                if (scene.before)
                    scene.before(service);
                manager.setGameService(QByteArray(scene.name) == "unavailable" ? nullptr : &service);
                manager.setIsMatchmakingPresented(true);
                shots::settle(100);
                if (scene.after && service.last)
                    scene.after(service.last);
                shots::settle(900);
                ok &= shots::save(window->grabWindow(), dir,
                    QStringLiteral("sheet-%1-%2-%3x%4")
                        .arg(QLatin1String(scene.name), code)
                        .arg(size.width())
                        .arg(size.height()));
                manager.setIsMatchmakingPresented(false);
                shots::settle(50);
            }
            window->close();
        }
    }
    return ok ? 0 : 1;
}
