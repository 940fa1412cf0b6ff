/*
 * Tests how OnlineEntry links a game service's sign-in to a GameCenterManager, and how a match
 * turns into a game page on the manager's path. FakeGameService records the installed sign-in
 * handler, the authenticated flag, registrations, matchmakers and requests. This lets each test
 * fire the handler by hand and inspect what followed. Entry and manager are joined through
 * setGameCenterManager, or through a QML binding in the matchmaker test. installSignIn must run
 * before the service calls back.
 */
#include "match/GameCenterManager.h"
#include "match/MatchFakes.h"
#include "navigation/Destination.h"
#include "navigation/OnlineEntry.h"
#include "support/ConsoleCapture.h"
#include "support/QmlWarnings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

namespace {

// Its address is passed to the sign-in handler as the screen the service offers in the
// offersItsScreen row.
const gameservice::SignInViewController serviceScreen;

// How the sign-in ends when the service calls back.
enum class Answer { signedIn, failed, offersItsScreen };

} // namespace

Q_DECLARE_METATYPE(Answer)

class OnlineEntryTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives how the service answers, whether the manager should end up authenticated, and
    // the console lines expected.
    void signInIsForwardedToTheMatchState_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("authenticated");
        QTest::addColumn<QStringList>("console");
        QTest::newRow("signed in") << Answer::signedIn << true << QStringList {};
        QTest::newRow("failed") << Answer::failed << false
                                << QStringList { "Authentication failed: No network" };
        // Ours never shows the service's own sign-in screen.
        QTest::newRow("service offers its screen") << Answer::offersItsScreen << false << QStringList {};
    }

    void signInIsForwardedToTheMatchState()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, authenticated);
        QFETCH(QStringList, console);
        ConsoleCapture lines;
        FakeGameService service;
        GameCenterManager manager { CellState::player1 };
        OnlineEntry entry;
        entry.setGameCenterManager(&manager);

        entry.installSignIn();
        QVERIFY(service.player.handler);
        QVERIFY(!manager.isUserAuthenticated());

        // The authenticated flag is set before the handler is called, so the manager reads the
        // service's final state.
        service.player.authenticated = answer == Answer::signedIn;
        const std::optional<gameservice::Error> error
            = answer == Answer::failed ? std::optional(gameservice::Error { "No network" }) : std::nullopt;
        // The handler takes an optional screen and an optional error. The failed row passes only
        // the error, and the offersItsScreen row passes only the screen.
        service.player.handler(answer == Answer::offersItsScreen ? &serviceScreen : nullptr, error);
        QCOMPARE(manager.isUserAuthenticated(), authenticated);
        // A signed-in player's invitations reach the match state.
        QCOMPARE(service.player.registrations.contains(&manager), authenticated);
        // Only the failed row prints, and it prints the error's text after "Authentication failed:
        // ".
        QCOMPARE(lines.lines(), console);
    }

    void signInIsInstalledOnlyWhenNeeded()
    {
        {
            FakeGameService service;
            service.player.authenticated = true;
            GameCenterManager manager { CellState::player1 };
            OnlineEntry entry;
            entry.setGameCenterManager(&manager);
            entry.installSignIn();
            // When the player is already authenticated, installSignIn leaves the handler unset.
            QVERIFY(!service.player.handler); // already signed in
        }
        {
            // Without a game service or a match state there is nothing to sign in to or with.
            GameCenterManager manager { CellState::player1 };
            OnlineEntry entry;
            entry.setGameCenterManager(&manager);
            // This installSignIn runs while no FakeGameService exists yet. The service made
            // afterwards, and the entry with no manager, must both leave the handler unset.
            entry.installSignIn();
            FakeGameService service;
            OnlineEntry withoutState;
            withoutState.installSignIn();
            QVERIFY(!service.player.handler);
        }
    }

    void theMatchStatesOwnServiceIsUsed()
    {
        FakeGameService shared;
        // Both fakes exist, so setShared below is what decides the shared service.
        FakeGameService own; // made second, so it is the shared one now
        gameservice::GameService::setShared(&shared);
        GameCenterManager manager { CellState::player1 };
        // The manager's own service is the one installSignIn uses, even though another service is
        // shared.
        manager.setGameService(&own);
        OnlineEntry entry;
        entry.setGameCenterManager(&manager);
        entry.installSignIn();
        QVERIFY(own.player.handler);
        QVERIFY(!shared.player.handler);
    }

    void aLateAnswerAfterTheMatchStateWentIsIgnored()
    {
        FakeGameService service;
        OnlineEntry entry;
        {
            GameCenterManager manager { CellState::player1 };
            entry.setGameCenterManager(&manager);
            // The manager is destroyed here, while the entry and its installed handler outlive it.
            entry.installSignIn();
        }
        service.player.authenticated = true;
        // The handler fires after the manager is gone. It must not register the destroyed manager
        // with the service.
        service.player.handler(nullptr, std::nullopt);
        QVERIFY(service.player.registrations.isEmpty());
    }

    void openMatchmakerPresentsTheSheet()
    {
        FakeGameService service;
        service.player.authenticated = true;
        GameCenterManager manager { CellState::player1 };
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        // The entry's gameCenterManager is bound to the sheet's, so setting it on the sheet below
        // also reaches the entry.
        component.setData("import QtQuick\nimport Vellmoor\n"
                          "Item { width: 390; height: 844\n"
                          "  property alias entry: entry\n"
                          "  OnlineEntry { id: entry; gameCenterManager: sheet.gameCenterManager }\n"
                          "  GameCenterView { id: sheet; objectName: \"sheet\"; anchors.fill: parent } }",
            QUrl());
        std::unique_ptr<QObject> root(component.createWithInitialProperties({}));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *sheet = root->findChild<QQuickItem *>(QStringLiteral("sheet"));
        sheet->setProperty("gameCenterManager", QVariant::fromValue(&manager));
        QVERIFY(!sheet->isVisible());
        QVERIFY(!service.lastMatchmaker);

        // openMatchmaker is called by name, the way QML would call it on the entry.
        QVERIFY(QMetaObject::invokeMethod(root->property("entry").value<QObject *>(), "openMatchmaker"));
        QVERIFY(manager.isMatchmakingPresented());
        QVERIFY(sheet->isVisible());
        // The sheet's coordinator started the search.
        QVERIFY(service.lastMatchmaker);
        QVERIFY(service.lastMatchmaker->started);
        // The started search sends exactly one request.
        QCOMPARE(service.requests.size(), 1);
    }

    void aMatchOpensTheOnlineGame()
    {
        FakeGameService service;
        GameCenterManager manager { CellState::player1 };
        GameCenterManager other { CellState::player1 };
        OnlineEntry entry;
        entry.setGameCenterManager(&other);
        // Setting a second manager replaces the first, so later matches on other must not push
        // anything.
        entry.setGameCenterManager(&manager);
        manager.pushPath(4321); // the sheet's value comes first

        // A match appends the game page after whatever the path already held, here the sheet's
        // 4321. The page is a multiplayer 8x5 game with no obstacles at level 0.
        manager.setMatch(std::make_shared<FakeMatch>());
        QVERIFY(manager.isMatched());
        const QVariantList path = manager.path();
        QCOMPARE(path.size(), 2);
        QCOMPARE(path[0].toInt(), 4321);
        const std::optional<PathEntry> game = Navigation::entryOf(path[1]);
        QVERIFY(game && game->destination() == Destination::gamePage);
        QCOMPARE(game->gameType(), GameType::multiplayer);
        QCOMPARE(game->rows(), 8);
        QCOMPARE(game->cols(), 5);
        QVERIFY(game->obstacles().empty());
        QCOMPARE(game->level(), 0);

        // Another match while matched opens nothing more; leaving opens nothing.
        manager.setMatch(std::make_shared<FakeMatch>());
        QCOMPARE(manager.path().size(), 2);
        manager.leaveMatch();
        QVERIFY(!manager.isMatched());
        QCOMPARE(manager.path().size(), 2);
        // leaveMatch clears the path only on the next event loop turn, so the size stays 2 until
        // processEvents runs.
        QCoreApplication::processEvents(); // leaving empties the path on the next turn
        QVERIFY(manager.path().isEmpty());

        // The entry follows only the match state it was last given.
        other.setMatch(std::make_shared<FakeMatch>());
        QVERIFY(other.path().isEmpty());
        manager.setMatch(std::make_shared<FakeMatch>());
        // The path was emptied by leaving, so the new match's page is its only entry.
        QCOMPARE(manager.path().size(), 1);
    }
};

VELLMOOR_QML_TEST_MAIN(OnlineEntryTest)
#include "tst_onlineentry.moc"
