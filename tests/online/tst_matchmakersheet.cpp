/*
 * Tests the matchmaker sheet as the player sees it. A Sheet loads the GameCenterView QML into a
 * phone-sized window, bound to one match state, with Ada and Bob on an in-process hub and a fake
 * clock. Each test opens the sheet and reads its status text. The first invites Bob, switches
 * language mid-wait, then has Bob answer and join so the sheet closes on a match. The second
 * points the match state at a loopback server that never speaks. The third removes the shared
 * service.
 */
#include "match/GameCenterManager.h"
#include "match/GameCenterViewCoordinator.h"
#include "platform/gameservice/WebSocketGameService.h"
#include "services/language/AppLanguageManager.h"
#include "support/FakeScheduler.h"
#include "support/InProcessGameService.h"
#include "support/QmlWarnings.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTest>

using namespace gameservice;

namespace {

// Ada's matchmaker sheet, over a phone-sized window, with Bob signed in to the same in-process
// service; the app's language is German.
struct Sheet
{
    Sheet()
    {
        for (ProtocolGameService *service : { &ada, &bob })
            service->setAuthenticateHandler(
                [](const SignInViewController *, const std::optional<Error> &) {});
        clock->advance(0.1);
        GameService::setShared(&ada);
        // Set before the QML is created, so the sheet's first status strings are already German.
        language.setLanguage(QStringLiteral("de"));

        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The QML finds the language manager by this context name; it must be in place before
        // create() so the bindings resolve on creation.
        engine.rootContext()->setContextProperty(QStringLiteral("appLanguageManager"), &language);
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/match/GameCenterView.qml")));
        // The match state is passed as an initial property, so the sheet never exists without it;
        // if loading fails, every test would fail, so the QML error is fatal at once.
        object.reset(component.createWithInitialProperties(
            { { QStringLiteral("gameCenterManager"), QVariant::fromValue(&manager) } }));
        if (!object)
            qFatal("%s", qPrintable(component.errorString()));
        auto *sheet = qobject_cast<QQuickItem *>(object.get());
        window.resize(390, 700);
        sheet->setParentItem(window.contentItem());
        // The sheet fills the 390 by 700 window, so it lays out as on a phone.
        sheet->setSize(window.size());
        window.show();
    }
    // Ada's service dies with this Sheet, so the shared pointer is cleared rather than left
    // pointing at it for the next test.
    ~Sheet() { GameService::setShared(nullptr); }

    // Searches by objectName anywhere under the sheet; returns null when no such item exists.
    QQuickItem *item(const char *name) const { return object->findChild<QQuickItem *>(QLatin1String(name)); }
    QString status() const
    {
        // Empty while the status item does not exist yet, so QTRY_COMPARE keeps retrying instead
        // of dereferencing null.
        return item("status") ? item("status")->property("text").toString() : QString();
    }

    // With VELLMOOR_SHOTS set to a folder, the window is saved there for a look.
    void saveShot(const QString &name)
    {
        if (!qEnvironmentVariableIsEmpty("VELLMOOR_SHOTS"))
            window.grabWindow().save(qEnvironmentVariable("VELLMOOR_SHOTS") + "/" + name + ".png");
    }

    // Declared first, so it is constructed before and destroyed after every other member.
    ScopedFakeScheduler clock;
    InProcessHub hub;
    InProcessGameService ada { &hub, QStringLiteral("Ada") };
    InProcessGameService bob { &hub, QStringLiteral("Bob") };
    AppLanguageManager language;
    GameCenterManager manager { CellState::player1 };
    QQmlEngine engine;
    QQuickWindow window;
    // Declared last, so the sheet is destroyed first, while the engine, window and match state it
    // uses still exist.
    std::unique_ptr<QObject> object;
};

// Bob's side of the invitation: keeps the match it joins, as his game would.
struct KeepsMatch : MatchmakerDelegate
{
    // Holding the shared pointer keeps Bob's match alive for as long as bobsGame lives.
    std::shared_ptr<Match> match;
    void matchmakerWasCancelled(Matchmaker *) override { }
    void matchmakerDidFailWithError(Matchmaker *, const Error &) override { }
    void matchmakerDidFindMatch(Matchmaker *, std::shared_ptr<Match> found) override
    {
        match = std::move(found);
    }
};

} // namespace

class MatchmakerSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void theSheetFollowsTheSearchAndTheLanguage()
    {
        Sheet sheet;
        // Presenting starts the search; the status is only retried because it appears after queued
        // work runs.
        sheet.manager.setIsMatchmakingPresented(true);
        QTRY_COMPARE(sheet.status(), QStringLiteral("Suche nach einem Gegner …"));
        sheet.saveShot(QStringLiteral("matchmaker-searching-de"));

        sheet.item("inviteName")->setProperty("text", QStringLiteral("Bob"));
        QQuickItem *invite = sheet.item("inviteButton");
        // The click lands on the button's centre, mapped into window coordinates, as a tap would.
        QTest::mouseClick(&sheet.window, Qt::LeftButton, {},
            invite->mapToScene(QPointF(invite->width() / 2, invite->height() / 2)).toPoint());
        // No retry here: the status must change during the click's own handling.
        QCOMPARE(sheet.status(), QStringLiteral("Warte auf die Antwort von Bob …"));

        sheet.language.setLanguage(QStringLiteral("fr"));
        // The status is retranslated at once and keeps Bob's name.
        QCOMPARE(sheet.status(), QStringLiteral("En attente de la réponse de Bob…"));
        sheet.saveShot(QStringLiteral("matchmaker-inviting-fr"));

        // Bob answers; the match is found and the sheet closes.
        QString offered;
        connect(&sheet.bob, &GameService::inviteReceived, this, [&](const QString &id) { offered = id; });
        // The fake clock must move for the hub to deliver Ada's invitation to Bob.
        sheet.clock->advance(0.1);
        QVERIFY(!offered.isEmpty());
        sheet.bob.answerInvite(offered, true);
        auto bobs
            = sheet.bob.makeMatchmaker(Invite { offered, { sheet.ada.playerId(), QStringLiteral("Ada") } });
        KeepsMatch bobsGame;
        bobs->setMatchmakerDelegate(&bobsGame);
        bobs->start();
        // At most ten steps of 0.05 s, which is 0.5 s of fake time, stopping as soon as the sheet
        // has been dismissed.
        for (int i = 0; i < 10 && sheet.manager.isMatchmakingPresented(); ++i) {
            sheet.clock->advance(0.05);
            QCoreApplication::processEvents();
        }
        QVERIFY(!sheet.manager.isMatchmakingPresented());
        QTRY_VERIFY(sheet.manager.isMatched());
        QCOMPARE(sheet.manager.otherPlayerName(), QStringLiteral("Bob"));
    }

    // A server that takes the connection and then says nothing: once the sign-in's deadline has
    // passed the sheet says the service cannot be reached, and keeps saying so while the service
    // tries again.
    void aServerThatNeverAnswersReadsAsUnreachable()
    {
        Sheet sheet;
        QTcpServer silent;
        // Port 0 lets the system pick a free loopback port.
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        int connections = 0;
        connect(&silent, &QTcpServer::newConnection, this, [&] {
            // Drains every pending connection, so each one accepted is counted once.
            while (silent.nextPendingConnection())
                ++connections;
        });
        WebSocketGameService web(
            QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(silent.serverPort())), QStringLiteral("Ada"));
        sheet.manager.setGameService(&web);
        // The sheet goes before the service it asks.
        const auto release = qScopeGuard([&] {
            sheet.manager.setIsMatchmakingPresented(false);
            sheet.manager.setGameService(nullptr);
        });
        web.setAuthenticateHandler(
            [&](const SignInViewController *controller, const std::optional<Error> &error) {
                // The sign-in results go to the match state, which is what the sheet's status
                // follows.
                sheet.manager.handleAuthentication(controller, error);
            });
        sheet.manager.setIsMatchmakingPresented(true);
        QTRY_COMPARE(sheet.status(), QStringLiteral("Anmeldung beim Spieldienst …"));
        // One connection shows that the socket reached the server, which never answers, so sign-in
        // cannot complete by itself.
        QTRY_COMPARE(connections, 1);

        const QString unreachable
            = QStringLiteral("Der Spieldienst ist nicht erreichbar. Neuer Versuch läuft …");
        // Moving the clock by exactly the deadline fakes the wait without any real delay.
        sheet.clock->advance(ProtocolGameService::signInDeadline);
        QTRY_COMPARE(sheet.status(), unreachable);
        sheet.clock->advance(ProtocolGameService::firstRetryDelay);
        // A second connection shows that the retry ran; the message must not change back to
        // signing in.
        QTRY_COMPARE(connections, 2);
        QCOMPARE(sheet.status(), unreachable);
        sheet.saveShot(QStringLiteral("matchmaker-unreachable-de"));
    }

    void withoutAServiceTheSheetSaysOnlinePlayIsUnavailable()
    {
        Sheet sheet;
        // Undoes the Sheet constructor's setShared(&ada), so the sheet finds no service when it
        // opens.
        GameService::setShared(nullptr);
        sheet.manager.setIsMatchmakingPresented(true);
        QTRY_COMPARE(sheet.status(), QStringLiteral("Online spielen ist gerade nicht möglich."));
        sheet.saveShot(QStringLiteral("matchmaker-unavailable-de"));
    }
};

VELLMOOR_QML_TEST_MAIN(MatchmakerSheetTest)
#include "tst_matchmakersheet.moc"
