/*
 * Tests the game service client against an in-process hub: several InProcessGameService copies
 * share one InProcessHub, and each is driven through a scenario::Device that records what its
 * delegates heard. Time moves only when the test advances the ScopedFakeScheduler, so every wait
 * steps the fake clock in 0.05 s slices until its condition holds or its time runs out. A test
 * usually builds a World, signs both players in, then searches, invites or cuts a link through the
 * hub and checks the matchmaker's phase, the failures and their reasons, and the connection states
 * each side heard.
 */
#include "Scenario.h"

#include "platform/gameservice/InvitePromptModel.h"
#include "support/FakeScheduler.h"
#include "support/InProcessGameService.h"

#include <QSignalSpy>
#include <QTest>

using namespace gameservice;
using scenario::Device;

// Several copies of the game joined in one process, driven by a fake clock.
class InProcessTest : public QObject
{
    Q_OBJECT

private:
    // Members are built in declaration order, so the fake clock exists before the hub and services
    // and outlives them, and the hub exists before the services that take its address.
    struct World
    {
        ScopedFakeScheduler clock;
        InProcessHub hub;
        InProcessGameService ada { &hub, QStringLiteral("Ada") };
        InProcessGameService bob { &hub, QStringLiteral("Bob") };
        Device a;
        Device b;
        // Steps the clock in 0.05 s slices until done() holds or `seconds` have passed, then
        // reports done() once more, so a condition met on the last slice still counts; a
        // one-second wait makes about twenty steps. The lambda captures this, so a World must stay
        // where it was built.
        scenario::Wait wait = [this](const std::function<bool()> &done, double seconds) {
            for (double t = 0; t < seconds && !done(); t += 0.05)
                clock->advance(0.05);
            return done();
        };

        World()
        {
            a.service = &ada;
            b.service = &bob;
        }
        // QVERIFY inside a helper only returns from the helper; the failure is still recorded, but
        // the calling test carries on past this call.
        void signedIn() { QVERIFY(scenario::signInBoth(a, b, wait)); }
        // One wait slice of fake time, enough for work already due to run before the next check.
        void settle() { clock->advance(0.05); }
    };

    // Bob invites Ada by name and waits for her answer.
    static QString invite(World &w)
    {
        // Bob gets a two-player matchmaker that reports to his device, and the spy is set up
        // before the invitation is sent so Ada's signal cannot be missed.
        w.b.matchmaker = w.bob.makeMatchmaker(MatchRequest { 2, 2 });
        w.b.matchmaker->setMatchmakerDelegate(&w.b.heard);
        QSignalSpy offered(&w.ada, &GameService::inviteReceived);
        w.b.matchmaker->invitePlayer(w.ada.displayName());
        // Returns the invitation id carried as the signal's first argument, or an empty string
        // when Ada did not hear exactly one invitation within a second.
        w.wait([&] { return offered.size() == 1; }, 1);
        if (offered.size() != 1)
            return {};
        return offered.first().at(0).toString();
    }

private slots:
    // Every match on the service has two players: a request that allows two searches, one that
    // leaves two out fails at once with a reason instead of searching for a match it never gets.
    void theRequestDecidesWhetherASearchCanStart_data()
    {
        // Each row is a player range and whether it contains two: 1 to 2 and 2 to 4 both do, while
        // 0 to 0 and 3 to 8 do not, so those fail at start.
        QTest::addColumn<int>("minPlayers");
        QTest::addColumn<int>("maxPlayers");
        QTest::addColumn<bool>("searches");
        QTest::newRow("two") << 2 << 2 << true;
        QTest::newRow("two to four") << 2 << 4 << true;
        QTest::newRow("one or two") << 1 << 2 << true;
        QTest::newRow("empty request") << 0 << 0 << false;
        QTest::newRow("three or more") << 3 << 8 << false;
    }
    void theRequestDecidesWhetherASearchCanStart()
    {
        QFETCH(int, minPlayers);
        QFETCH(int, maxPlayers);
        QFETCH(bool, searches);
        World w;
        w.signedIn();
        w.b.matchmaker = w.bob.makeMatchmaker(MatchRequest { minPlayers, maxPlayers });
        w.b.matchmaker->setMatchmakerDelegate(&w.b.heard);
        w.b.matchmaker->start();
        w.settle();
        QCOMPARE(w.b.matchmaker->isSearching(), searches);
        // A request that cannot search reports exactly one failure and leaves the matchmaker in
        // the failed phase; one that can reports none.
        QCOMPARE(w.b.heard.failures.size(), searches ? 0 : 1);
        if (!searches)
            QCOMPARE(w.b.matchmaker->phase(), Matchmaker::Phase::failed);
    }

    // The opponent is lost by cutting Bob's link at the hub rather than by Bob leaving.
    void searchPlayAndLoseOpponent()
    {
        World w;
        scenario::searchPlayAndLoseOpponent(
            w.a, w.b, w.wait, [&] { w.hub.cut(&w.bob); }, 0.1);
    }

    // Dropping Bob's match object is the release: Ada's first heard state must be disconnected,
    // and the router holds no match afterwards.
    void releasingTheMatchShowsTheOpponentDisconnected()
    {
        World w;
        w.signedIn();
        QVERIFY(scenario::matchBySearch(w.a, w.b, w.wait));
        w.b.heard.match.reset();
        QVERIFY(w.wait([&] { return !w.a.heard.states.isEmpty(); }, 1));
        QCOMPARE(w.a.heard.states.first(), ConnectionState::disconnected);
        QCOMPARE(w.hub.router().matchCount(), 0u);
    }

    // Ada sends before Bob has a delegate; a full second passes with nothing delivered, and both
    // messages then arrive, in order, one slice after the delegate is set.
    void dataArrivingBeforeTheDelegateIsKept()
    {
        World w;
        w.signedIn();
        w.a.search();
        w.b.search();
        QVERIFY(w.wait([&] { return w.a.heard.match && w.b.heard.match; }, 1));
        w.a.heard.match->setDelegate(&w.a.heard);
        Error error;
        QVERIFY(w.a.heard.match->sendDataToAllPlayers("opening", DataMode::reliable, &error));
        QVERIFY(w.a.heard.match->sendDataToAllPlayers("second", DataMode::reliable, &error));
        w.clock->advance(1);
        QVERIFY(w.b.heard.data.isEmpty());
        w.b.heard.match->setDelegate(&w.b.heard);
        w.settle();
        QCOMPARE(w.b.heard.data, QList<QByteArray>({ "opening", "second" }));
    }

    void acceptedInvitationJoinsTheInvitersMatch()
    {
        World w;
        w.signedIn();
        const QString inviteId = invite(w);
        QVERIFY(!inviteId.isEmpty());
        QCOMPARE(w.b.matchmaker->phase(), Matchmaker::Phase::inviting);
        QVERIFY(w.b.matchmaker->isSearching());

        // Accepting reaches Ada's delegate as an accepted invite naming Bob, and moves Bob's
        // matchmaker from inviting to invitationAccepted without a match yet.
        w.ada.answerInvite(inviteId, true);
        QVERIFY(w.wait([&] { return !w.a.heard.accepted.isEmpty(); }, 1));
        const Invite accepted = w.a.heard.accepted.first();
        QCOMPARE(accepted.sender.displayName, QStringLiteral("Bob"));
        QCOMPARE(w.b.matchmaker->phase(), Matchmaker::Phase::invitationAccepted);

        // As the menu does later: a matchmaker built from the invitation.
        w.a.matchmaker = w.ada.makeMatchmaker(accepted);
        w.a.matchmaker->setMatchmakerDelegate(&w.a.heard);
        w.a.matchmaker->start();
        // The match exists only once Ada starts a matchmaker built from the accepted invite.
        QVERIFY(w.wait([&] { return w.a.heard.match && w.b.heard.match; }, 1));
        QCOMPARE(w.a.heard.match->players().first().displayName, QStringLiteral("Bob"));
        w.a.heard.match->setDelegate(&w.a.heard);
        w.b.heard.match->setDelegate(&w.b.heard);
        scenario::exchangeInOrder(w.a, w.b, w.wait, 5);

        // The game keeps the used invitation and opens the next matchmaker from it: that one
        // searches for anyone instead of failing to rejoin a finished match.
        w.a.heard.match.reset();
        // With both matches released, the same accepted invitation opens a matchmaker that goes
        // straight to searching and pairs with Bob's new search, with no failure heard.
        w.b.heard.match.reset();
        w.a.matchmaker = w.ada.makeMatchmaker(accepted);
        w.a.matchmaker->setMatchmakerDelegate(&w.a.heard);
        w.a.matchmaker->start();
        QCOMPARE(w.a.matchmaker->phase(), Matchmaker::Phase::searching);
        w.b.search();
        QVERIFY(w.wait([&] { return w.a.heard.match && w.b.heard.match; }, 1));
        QVERIFY(w.a.heard.failures.isEmpty());
    }

    void invitationsThatEndWithoutAMatch()
    {
        World w;
        w.signedIn();

        // Declined: the inviter's matchmaker fails and stops searching; the sheet stays usable.
        w.ada.answerInvite(invite(w), false);
        // A decline fails Bob's matchmaker with the declined reason and stops its search.
        QVERIFY(w.wait([&] { return !w.b.heard.failures.isEmpty(); }, 1));
        QVERIFY(w.b.heard.failures.first().contains(QStringLiteral("declined")));
        QCOMPARE(w.b.heard.failureReasons.first(), Error::Reason::declined);
        QVERIFY(!w.b.matchmaker->isSearching());

        // Withdrawn by the inviter: the invited side's prompt closes.
        InvitePromptModel prompt;
        // The prompt follows Ada's service before the second invitation is sent, so it opens on it
        // and shows Bob as the sender.
        prompt.setService(&w.ada);
        QSignalSpy withdrawn(&w.ada, &GameService::inviteWithdrawn);
        invite(w);
        QVERIFY(prompt.isOpen());
        QCOMPARE(prompt.senderName(), QStringLiteral("Bob"));
        // Cancelling the inviting matchmaker withdraws the invitation: Ada hears it withdrawn, the
        // prompt closes, and Bob's delegate hears one cancel.
        w.b.matchmaker->cancel();
        QVERIFY(w.wait([&] { return withdrawn.size() == 1; }, 1));
        QVERIFY(!prompt.isOpen());
        QCOMPARE(w.b.heard.cancelled, 1);

        // Nobody of that name.
        w.b.matchmaker->invitePlayer(QStringLiteral("Nobody"));
        // A name that no one holds is a second failure, naming the player, with the unknownPlayer
        // reason.
        QVERIFY(w.wait([&] { return w.b.heard.failures.size() == 2; }, 1));
        QVERIFY(w.b.heard.failures.last().contains(QStringLiteral("Nobody")));
        QCOMPARE(w.b.heard.failureReasons.last(), Error::Reason::unknownPlayer);
    }

    void promptAnswersInvitationsOneAtATime()
    {
        World w;
        // Cy is a third player on the same hub, outside the World, so two invitations can wait on
        // Ada's prompt at once.
        InProcessGameService cy { &w.hub, QStringLiteral("Cy") };
        Device c;
        c.service = &cy;
        w.signedIn();
        c.signIn();
        QVERIFY(w.wait([&] { return c.heard.signIns == 1; }, 1));

        InvitePromptModel prompt;
        prompt.setService(&w.ada);
        invite(w);
        c.matchmaker = cy.makeMatchmaker(MatchRequest { 2, 2 });
        c.matchmaker->setMatchmakerDelegate(&c.heard);
        c.matchmaker->invitePlayer(QStringLiteral("Ada"));
        // The prompt queues invitations in arrival order and shows one at a time: declining Bob's
        // shows Cy's, and accepting Cy's closes the prompt.
        QVERIFY(w.wait([&] { return prompt.waiting() == 2; }, 1));
        QCOMPARE(prompt.senderName(), QStringLiteral("Bob"));
        prompt.decline();
        QCOMPARE(prompt.senderName(), QStringLiteral("Cy"));
        prompt.accept();
        QVERIFY(!prompt.isOpen());
        // Bob's declined invitation fails his matchmaker, while Ada's accepted invite names Cy and
        // Cy's matchmaker reaches invitationAccepted.
        QVERIFY(w.wait([&] { return !w.a.heard.accepted.isEmpty() && !w.b.heard.failures.isEmpty(); }, 1));
        QCOMPARE(w.a.heard.accepted.first().sender.displayName, QStringLiteral("Cy"));
        QCOMPARE(c.matchmaker->phase(), Matchmaker::Phase::invitationAccepted);
    }

    void cancelledSearchFindsNoMatch()
    {
        World w;
        w.signedIn();
        w.a.search();
        w.settle();
        // Ada cancels before Bob starts, so during a full second Bob finds no one and keeps
        // searching with the waiting status text.
        w.a.matchmaker->cancel();
        w.b.search();
        w.clock->advance(1);
        QCOMPARE(w.a.heard.cancelled, 1);
        QVERIFY(!w.a.heard.match);
        QVERIFY(!w.b.heard.match);
        QVERIFY(w.b.matchmaker->isSearching());
        QCOMPARE(w.b.matchmaker->status(), QStringLiteral("Looking for an opponent…"));
    }

    void matchmakerWithoutSignInFails()
    {
        // No World here, since nothing may sign in; the service still needs its own fake clock and
        // hub.
        ScopedFakeScheduler clock;
        InProcessHub hub;
        InProcessGameService lone { &hub, QStringLiteral("Lone") };
        Device d;
        d.service = &lone;
        // Searching without signing in fails within 0.1 s with the notSignedIn reason and does not
        // keep searching.
        d.search();
        clock->advance(0.1);
        QCOMPARE(d.heard.failures.size(), 1);
        QCOMPARE(d.heard.failureReasons.first(), Error::Reason::notSignedIn);
        QVERIFY(!d.matchmaker->isSearching());
    }

    void aSearchCutOffFailsAsALostConnection()
    {
        World w;
        w.signedIn();
        w.a.search();
        w.settle();
        // Cutting the link during a search ends it with exactly one failure, whose reason is
        // connectionLost.
        w.hub.cut(&w.ada);
        w.settle();
        QCOMPARE(w.a.heard.failureReasons, QList<Error::Reason> { Error::Reason::connectionLost });
        QVERIFY(!w.a.matchmaker->isSearching());
    }

    void lostLinkEndsEverythingAndSignsInAgain()
    {
        World w;
        w.signedIn();
        QVERIFY(scenario::matchBySearch(w.a, w.b, w.wait));
        // After the cut Ada is no longer authenticated and her match reports disconnected; Bob's
        // side hears a state change too.
        w.hub.cut(&w.ada);
        w.settle();
        QVERIFY(!w.ada.isAuthenticated());
        // This device's own loss reads to the game as a lost opponent.
        QCOMPARE(w.a.heard.states, QList<ConnectionState>({ ConnectionState::disconnected }));
        QVERIFY(w.wait([&] { return !w.b.heard.states.isEmpty(); }, 1));
        // The handler hears about the sign-in again once the link is back.
        QVERIFY(w.wait([&] { return w.a.heard.signIns == 2; }, 5));
        QVERIFY(w.ada.isAuthenticated());
    }
};

QTEST_MAIN(InProcessTest)
#include "tst_inprocess.moc"
