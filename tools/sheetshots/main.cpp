// Renders the matchmaker sheet over the main menu in each of its stages (signing in, out of reach, searching,
// inviting, a failure, cancelled, found, unavailable) as 390 by 844 and 375 by 667 phones show
// them, in English, German and Chinese, one PNG per scene, so the sheet can be looked at without
// a display. A scripted game service puts the sheet in each stage.
//     sheetshots [output folder] [--invite]
// With --invite it renders instead the invitation prompt over the menu, with a second invitation
// waiting; its texts follow the system's language (LC_ALL, LANG or LANGUAGE), named in the files.
#include "match/GameCenterManager.h"
#include "platform/SystemTexts.h"
#include "platform/gameservice/GameService.h"
#include "tools/shots/ShotDriver.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>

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

// The menu with the matchmaker sheet and the invitation prompt over it.
QByteArray screen(QSize size)
{
    return shots::phone(size, R"(
    readonly property var matchState: gameCenterManager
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
)");
}

// A stage of the sheet: what the service does before the sheet opens, and what its matchmaker does
// once it searches.
struct Stage
{
    const char *name;
    std::function<void(ScriptedService &)> before;
    std::function<void(ScriptedMatchmaker *)> after;
};

} // namespace

int main(int argc, char *argv[])
{
    shots::Driver driver(argc, argv,
        { .usage = QStringLiteral("[OUTPUT_DIR] [--invite]"),
            .defaultDir = QStringLiteral(VELLMOOR_SHOTS_DIR),
            .languages = { QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("zh-Hans") },
            .flags = { QStringLiteral("--invite") } });
    ScriptedService service;
    // The invitation prompt follows the process-wide service.
    GameService::setShared(&service);
    GameCenterManager manager(CellState::player1);
    manager.setGameService(&service);
    driver.engine().rootContext()->setContextProperty(QStringLiteral("gameCenterManager"), &manager);

    // The menu in a phone of the pass's size, drawn and settled; none when it cannot be made.
    const auto openPhone = [&driver](const shots::Pass &pass) {
        QQuickWindow *window = driver.show(screen(pass.size));
        if (window)
            shots::settle(1500);
        return window;
    };
    if (driver.has(QStringLiteral("--invite"))) {
        return driver.run({ { QStringLiteral("invite-system-%1-%size").arg(SystemTexts().language()),
            [&](const shots::Pass &pass) {
                QQuickWindow *window = openPhone(pass);
                emit service.inviteReceived(QStringLiteral("first"), QStringLiteral("Annabelle-Marie"));
                emit service.inviteReceived(QStringLiteral("second"), QStringLiteral("Bo"));
                return window;
            },
            900, {}, false } });
    }

    using Phase = Matchmaker::Phase;
    using Reason = Error::Reason;
    const QString bob = QStringLiteral("Bob");
    const std::vector<Stage> stages = {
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
    // The stages follow one another on one phone a pass.
    QQuickWindow *phone = nullptr;
    std::vector<shots::Scene> scenes;
    for (const Stage &stage : stages) {
        const bool first = &stage == &stages.front();
        scenes.push_back({ QStringLiteral("sheet-%1-%language-%size").arg(QLatin1String(stage.name)),
            [&, stage, first](const shots::Pass &pass) -> QQuickWindow * {
                if (first)
                    phone = openPhone(pass);
                if (!phone)
                    return nullptr;
                service.signedIn = true;
                manager.handleAuthentication(nullptr, std::nullopt); // forgets a failed sign-in
                if (stage.before)
                    stage.before(service);
                manager.setGameService(QByteArray(stage.name) == "unavailable" ? nullptr : &service);
                manager.setIsMatchmakingPresented(true);
                shots::settle(100);
                if (stage.after && service.last)
                    stage.after(service.last);
                return phone;
            },
            900, {}, true,
            [&] {
                manager.setIsMatchmakingPresented(false);
                shots::settle(50);
            } });
    }
    return driver.run(scenes);
}
