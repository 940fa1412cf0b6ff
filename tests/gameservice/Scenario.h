#pragma once

#include "platform/gameservice/GameService.h"

#include <QTest>

#include <functional>
#include <memory>

// Plays the same online scenarios against any game service; only the way time passes differs
// (a fake clock for the in-process service, real events for the WebSocket one).
namespace scenario {

using namespace gameservice;

// Runs until `done` holds or `seconds` have passed; reports whether it holds.
using Wait = std::function<bool(const std::function<bool()> &done, double seconds)>;

// Records everything a game would be told.
struct Recorder : MatchDelegate, MatchmakerDelegate, LocalPlayerListener
{
    QList<QByteArray> data;
    QList<Player> senders;
    QList<ConnectionState> states;
    std::shared_ptr<Match> match;
    QStringList failures;
    QList<Error::Reason> failureReasons;
    int cancelled = 0;
    QList<Invite> accepted;
    int signIns = 0;
    QStringList signInErrors;

    void matchDidReceiveData(Match *, const QByteArray &bytes, const Player &from) override
    {
        data.append(bytes);
        senders.append(from);
    }
    void matchPlayerDidChangeConnectionState(Match *, const Player &, ConnectionState state) override
    {
        states.append(state);
    }
    void matchmakerWasCancelled(Matchmaker *) override { ++cancelled; }
    void matchmakerDidFailWithError(Matchmaker *, const Error &error) override
    {
        failures.append(error.description);
        failureReasons.append(error.reason);
    }
    void matchmakerDidFindMatch(Matchmaker *, std::shared_ptr<Match> found) override
    {
        match = std::move(found);
    }
    void playerDidAcceptInvite(const Player &, const Invite &invite) override { accepted.append(invite); }
};

// One device: its service and what it was told.
struct Device
{
    GameService *service = nullptr;
    Recorder heard;
    std::unique_ptr<Matchmaker> matchmaker;

    void signIn()
    {
        service->localPlayer().setAuthenticateHandler(
            [this](const SignInViewController *, const std::optional<Error> &error) {
                if (error) {
                    heard.signInErrors.append(error->description);
                } else if (service->localPlayer().isAuthenticated()) {
                    ++heard.signIns;
                    service->localPlayer().registerListener(&heard);
                }
            });
    }

    void search()
    {
        matchmaker = service->makeMatchmaker(MatchRequest { 2, 2 });
        matchmaker->setMatchmakerDelegate(&heard);
        matchmaker->start();
    }

    QString name() const { return service->localPlayer().displayName(); }
};

inline bool signInBoth(Device &a, Device &b, const Wait &wait)
{
    a.signIn();
    b.signIn();
    return wait([&] { return a.heard.signIns == 1 && b.heard.signIns == 1; }, 5);
}

inline bool matchBySearch(Device &a, Device &b, const Wait &wait)
{
    a.search();
    b.search();
    if (!wait([&] { return a.heard.match && b.heard.match; }, 5))
        return false;
    a.heard.match->setDelegate(&a.heard);
    b.heard.match->setDelegate(&b.heard);
    return true;
}

inline QByteArray message(char side, int i)
{
    return QByteArray(R"({"messageType":0,"n":)") + QByteArray::number(i) + ",\"from\":\"" + side + "\"}";
}

// Both sides send `count` messages at once, interleaved; each must get the other's, all and in order.
inline void exchangeInOrder(Device &a, Device &b, const Wait &wait, int count)
{
    for (int i = 0; i < count; ++i) {
        Error error;
        QVERIFY(a.heard.match->sendDataToAllPlayers(message('a', i), DataMode::reliable, &error));
        QVERIFY(b.heard.match->sendDataToAllPlayers(message('b', i), DataMode::reliable, &error));
    }
    QVERIFY(wait([&] { return a.heard.data.size() >= count && b.heard.data.size() >= count; }, 5));
    QCOMPARE(a.heard.data.size(), count);
    QCOMPARE(b.heard.data.size(), count);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(a.heard.data[i], message('b', i));
        QCOMPARE(b.heard.data[i], message('a', i));
    }
    QCOMPARE(a.heard.senders.first().displayName, b.name());
    QCOMPARE(b.heard.senders.first().displayName, a.name());
}

// The whole online game's plumbing: sign in, match, talk both ways, then lose one side.
inline void searchPlayAndLoseOpponent(
    Device &a, Device &b, const Wait &wait, const std::function<void()> &cutB, double deadline)
{
    QVERIFY(signInBoth(a, b, wait));
    QVERIFY(a.service->localPlayer().isAuthenticated());
    QVERIFY(a.name() != b.name());
    QVERIFY(matchBySearch(a, b, wait));
    QCOMPARE(a.heard.match->players().value(0).displayName, b.name());
    QCOMPARE(b.heard.match->players().value(0).displayName, a.name());
    exchangeInOrder(a, b, wait, 30);
    QVERIFY(a.heard.states.isEmpty());

    cutB();
    QVERIFY(wait([&] { return !a.heard.states.isEmpty(); }, deadline));
    QCOMPARE(a.heard.states, QList<ConnectionState>({ ConnectionState::disconnected }));
    Error error;
    QVERIFY(!a.heard.match->sendDataToAllPlayers("late", DataMode::reliable, &error));
    QVERIFY(!error.description.isEmpty());
}

} // namespace scenario
