/*
 * Exercises the online matchmaking sheet at two levels: GameCenterViewCoordinator driven directly
 * through OpenSheet, and the QML GameCenterView shown in a real window through ShownSheet.
 * OpenSheet prepares the fake service, an optional accepted invitation and the sign-in state
 * before it marks matchmaking as presented and presents the coordinator, so presenting sees those
 * settings. The coordinator tests cover which matchmaker is made, cancelling, failure text and
 * searching again, waiting for sign-in, a found match and a service that can make no matchmaker.
 * The QML tests click the sheet's buttons, find items by objectName and check its labels in
 * English, German and Chinese.
 */
#include "MatchFakes.h"
#include "match/GameCenterManager.h"
#include "match/GameCenterViewCoordinator.h"
#include "match/MatchmakerStatus.h"
#include "services/language/AppLanguageManager.h"
#include "support/ConsoleCapture.h"
#include "support/QmlWarnings.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {
// A presented sheet: the service, the match state and the sheet's coordinator.
struct OpenSheet
{
    // Members are built in declaration order, so the fake service is installed as the shared
    // service before the manager and coordinator exist, and it is destroyed after them.
    explicit OpenSheet(bool canMakeMatchmaker = true,
        std::optional<gameservice::Invite> invite = std::nullopt, bool signedIn = true)
    {
        service.canMakeMatchmaker = canMakeMatchmaker;
        service.player.authenticated = signedIn;
        // The invitation is accepted before presenting, so the first matchmaker is made from it
        // instead of from a two-player request.
        if (invite)
            manager.playerDidAcceptInvite(invite->sender, *invite);
        // The manager is marked as presenting before the coordinator is attached, and presenting
        // comes last; the first test expects the matchmaker to be made and started by the time the
        // constructor returns.
        manager.setIsMatchmakingPresented(true);
        coordinator->setGameCenterManager(&manager);
        coordinator->present();
    }

    FakeGameService service;
    GameCenterManager manager { CellState::player1 };
    // Held by pointer so a test can destroy the coordinator before the manager's queued steps run.
    std::unique_ptr<GameCenterViewCoordinator> coordinator = std::make_unique<GameCenterViewCoordinator>();
};

// The QML sheet over a phone-sized window, with the language manager in the context when given.
struct ShownSheet
{
    // Without a language manager the sheet is expected to show English, as the last test checks.
    explicit ShownSheet(GameCenterManager &manager, AppLanguageManager *language = nullptr)
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        if (language)
            engine.rootContext()->setContextProperty(QStringLiteral("appLanguageManager"), language);
        // The component comes from the resource path under the import path added above, so the
        // sheet's QML imports resolve from the same resources.
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/match/GameCenterView.qml")));
        window.resize(390, 700);
        // Passing the manager as an initial property sets it before the root object finishes
        // creation; any load error stops the whole run with the component's message.
        object.reset(component.createWithInitialProperties(
            { { "gameCenterManager", QVariant::fromValue(&manager) } }));
        if (!object)
            qFatal("%s", qPrintable(component.errorString()));
        // The root object must be a QQuickItem for the sheet to be placed in the window.
        sheet = qobject_cast<QQuickItem *>(object.get());
        // Parenting to the content item and filling the window puts every button where click()
        // maps it to scene coordinates.
        sheet->setParentItem(window.contentItem());
        sheet->setSize(window.size());
        window.show();
    }

    // With VELLMOOR_SHOTS set to a folder, the window is saved there for a look.
    void saveShot(const QString &name)
    {
        // Saving is skipped unless VELLMOOR_SHOTS names a folder; the file is that folder plus the
        // name and ".png".
        if (!qEnvironmentVariableIsEmpty("VELLMOOR_SHOTS"))
            window.grabWindow().save(qEnvironmentVariable("VELLMOOR_SHOTS") + "/" + name + ".png");
    }

    // Members are destroyed in reverse order, so the sheet object goes before the window and the
    // engine that created it.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> object;
    QQuickItem *sheet = nullptr;
};
} // namespace

class GameCenterViewTest : public QObject
{
    Q_OBJECT

private slots:
    void theMatchmakerOpensFromTheInvitationElseFromTheTwoPlayerRequest_data()
    {
        // Each row decides whether an invitation is accepted before the sheet opens.
        QTest::addColumn<bool>("withInvite");
        QTest::newRow("invitation accepted") << true;
        QTest::newRow("no invitation") << false;
    }

    void theMatchmakerOpensFromTheInvitationElseFromTheTwoPlayerRequest()
    {
        QFETCH(bool, withInvite);
        // With an invitation, it has id "inv-1" and comes from "Green".
        OpenSheet sheet(true,
            withInvite ? std::optional(gameservice::Invite { "inv-1", { "p3", "Green" } }) : std::nullopt);
        auto &[service, manager, coordinator] = sheet;

        // The invitation path must use only makeMatchmaker(Invite), and the other path exactly one
        // request for two players.
        QCOMPARE(service.invites, withInvite ? QStringList { "inv-1" } : QStringList {});
        QCOMPARE(service.requests.size(), withInvite ? 0 : 1);
        if (!withInvite)
            QCOMPARE(std::pair(service.requests.first().minPlayers, service.requests.first().maxPlayers),
                std::pair(2, 2));
        QVERIFY(service.lastMatchmaker->started);
        // The coordinator sets itself as the new matchmaker's delegate, so the matchmaker's
        // callbacks reach it.
        QCOMPARE(service.lastMatchmaker->delegate, coordinator.get());
        QVERIFY(!coordinator->isUnavailable());
        QCOMPARE(manager.hasInvite(), withInvite); // an invitation is kept for the next time
    }

    void cancellingClosesTheSheetAndChangesNothingElse()
    {
        OpenSheet sheet;
        auto &manager = sheet.manager;
        // Events are processed before checking, so a queued change to the path or the match would
        // show up here.
        sheet.coordinator->cancel();
        QCoreApplication::processEvents();
        QVERIFY(!manager.isMatchmakingPresented());
        QVERIFY(!manager.isMatched());
        QVERIFY(manager.path().isEmpty());
    }

    void aFailureIsPrintedInEnglishAndShownInThePlayersLanguageWhileTheSheetStaysOpen()
    {
        ConsoleCapture console;
        OpenSheet sheet;
        auto &[service, manager, coordinator] = sheet;
        // Switching the language after presenting retranslates the current status and the close
        // label.
        coordinator->setLanguage(QStringLiteral("de"));
        QCOMPARE(coordinator->status(), QStringLiteral("Suche nach einem Gegner …"));
        QCOMPARE(coordinator->closeLabel(), QStringLiteral("Abbrechen"));
        // The phase moves to failed before the error arrives, in the order the service reports
        // them.
        service.lastMatchmaker->moveTo(gameservice::Matchmaker::Phase::failed, QStringLiteral("Green"));
        coordinator->matchmakerDidFailWithError(coordinator->matchmaker(),
            { "No player called Green is online.", gameservice::Error::Reason::unknownPlayer });
        QVERIFY(manager.isMatchmakingPresented());
        // The console line stays in English whatever language the sheet uses.
        QCOMPARE(console.lines(),
            QStringList { "Matchmaker vc did fail with error: No player called Green is online." });
        QCOMPARE(coordinator->status(), QStringLiteral("Niemand namens Green ist gerade online."));
        QCOMPARE(coordinator->closeLabel(), QStringLiteral("Schließen"));
        QVERIFY(coordinator->canSearchAgain());

        // Another search: a new matchmaker from the same request, and the failure is forgotten.
        coordinator->searchAgain();
        // lastMatchmaker now points at the new matchmaker; a second recorded request shows the
        // search was rebuilt from a request rather than reused.
        QVERIFY(service.lastMatchmaker->started);
        QCOMPARE(service.lastMatchmaker->phase(), gameservice::Matchmaker::Phase::searching);
        QCOMPARE(service.requests.size(), 2);
        QCOMPARE(coordinator->status(), QStringLiteral("Suche nach einem Gegner …"));
    }

    void untilSignedInNoSearchRunsAndNothingSaysNoneWasFound()
    {
        // With the player signed out, presenting must not make a matchmaker.
        OpenSheet sheet(true, std::nullopt, false);
        auto &[service, manager, coordinator] = sheet;
        QVERIFY(!service.lastMatchmaker);
        QCOMPARE(coordinator->stage(), matchmakersheet::Stage::signingIn);
        QCOMPARE(coordinator->status(), QStringLiteral("Signing in to the game service…"));
        QVERIFY(coordinator->isBusy());
        QVERIFY(!coordinator->canInvite());

        // The service cannot be reached yet and keeps trying: the sheet says so and keeps waiting.
        manager.handleAuthentication(
            nullptr, gameservice::Error { "refused", gameservice::Error::Reason::connectionLost });
        // A connection-lost error moves the sheet to the unreachable stage while it still counts
        // as busy.
        QCOMPARE(coordinator->stage(), matchmakersheet::Stage::unreachable);
        QCOMPARE(coordinator->status(), QStringLiteral("Can't reach the game service. Trying again…"));
        QVERIFY(coordinator->isBusy());
        QVERIFY(!service.lastMatchmaker);

        // The menu's sign-in succeeds while the sheet is open: the search starts on its own.
        service.player.authenticated = true;
        // The sign-in is marked successful on the service before reporting it, which lets the
        // sheet start its search.
        manager.handleAuthentication(nullptr, std::nullopt);
        QVERIFY(service.lastMatchmaker && service.lastMatchmaker->started);
        QCOMPARE(coordinator->stage(), matchmakersheet::Stage::searching);
        QCOMPARE(service.requests.size(), 1);
        // A later sign-in (after a lost link) starts no second search while one runs.
        manager.handleAuthentication(nullptr, std::nullopt);
        // Still one request: the repeated sign-in did not start a second search.
        QCOMPARE(service.requests.size(), 1);
    }

    void cancellingWhileWaitingForTheSignInClosesTheSheet()
    {
        OpenSheet sheet(true, std::nullopt, false);
        sheet.coordinator->cancel();
        QVERIFY(!sheet.manager.isMatchmakingPresented());
        // Cancelling before sign-in closes the sheet and never makes a matchmaker.
        QVERIFY(!sheet.service.lastMatchmaker);
    }

    void aFoundMatchClosesTheSheetThenAppendsOneIntegerAndStartsTheMatch()
    {
        OpenSheet sheet;
        auto &[service, manager, coordinator] = sheet;
        auto match = std::make_shared<FakeMatch>();
        coordinator->matchmakerDidFindMatch(coordinator->matchmaker(), match);

        // Straight after the match is found the sheet is closed, while the path and matched state
        // have not changed yet.
        QVERIFY(!manager.isMatchmakingPresented());
        QVERIFY(manager.path().isEmpty());
        QVERIFY(!manager.isMatched());
        coordinator.reset(); // the closed sheet goes away before the queued steps run
        // The queued steps run here, with the coordinator already gone.
        QCoreApplication::processEvents();

        QCOMPARE(manager.path().size(), 1);
        bool isInteger = false;
        const int value = manager.path().first().toInt(&isInteger);
        // The one path entry must parse as an integer between 100 and 10000 inclusive.
        QVERIFY(isInteger && value >= 100 && value <= 10000);
        QVERIFY(manager.isMatched());
        QCOMPARE(manager.match(), match);
        QCOMPARE(match->sent.size(), 1); // the opening message
    }

    void withoutAMatchmakerTheSheetOffersOnlyToClose()
    {
        // The service makes no matchmaker, so the sheet can only be closed.
        OpenSheet sheet(false);
        QVERIFY(sheet.coordinator->isUnavailable());
        sheet.coordinator->cancel();
        QVERIFY(!sheet.manager.isMatchmakingPresented());
    }

    void theSheetForwardsInvitesAndCancel()
    {
        FakeGameService service;
        service.player.authenticated = true;
        GameCenterManager manager(CellState::player1);
        ShownSheet shown(manager);
        QQuickItem *sheet = shown.sheet;
        // The sheet stays hidden until the manager marks matchmaking as presented.
        QVERIFY(!sheet->isVisible());

        manager.setIsMatchmakingPresented(true);
        // QTRY_VERIFY processes events until the sheet has made and started a matchmaker or the
        // timeout passes.
        QTRY_VERIFY(service.lastMatchmaker && service.lastMatchmaker->started);
        auto *name = sheet->findChild<QQuickItem *>("inviteName");
        QVERIFY(name);
        // The name is padded with spaces; the invitation must reach the matchmaker as "Green"
        // alone.
        name->setProperty("text", "  Green ");
        click(shown.window, sheet->findChild<QQuickItem *>("inviteButton"));
        QCOMPARE(service.lastMatchmaker->invited, QStringList { "Green" });

        service.lastMatchmaker->moveTo(gameservice::Matchmaker::Phase::failed, QStringLiteral("Green"));
        // The failure goes through the delegate the QML sheet's coordinator installed, as the
        // service would deliver it.
        service.lastMatchmaker->delegate->matchmakerDidFailWithError(
            service.lastMatchmaker, { "Green declined.", gameservice::Error::Reason::declined });
        QCOMPARE(sheet->findChild<QQuickItem *>("status")->property("text").toString(),
            QStringLiteral("Green declined your invitation."));
        // After a failure the sheet offers to search again and relabels its cancel button as
        // Close.
        QVERIFY(sheet->findChild<QQuickItem *>("searchAgainButton")->isVisible());
        QCOMPARE(sheet->findChild<QQuickItem *>("cancelButton")->property("text").toString(),
            QStringLiteral("Close"));
        shown.saveShot("gamecenterview");

        click(shown.window, sheet->findChild<QQuickItem *>("cancelButton"));
        QVERIFY(!manager.isMatchmakingPresented());
        // The manager changes at once on the click; the sheet's hiding is polled for.
        QTRY_VERIFY(!sheet->isVisible());
    }

    void theSheetSpeaksTheAppsLanguageAndEnglishWithoutALanguageManager()
    {
        FakeGameService service;
        service.player.authenticated = true;
        GameCenterManager manager(CellState::player1);
        manager.setIsMatchmakingPresented(true);
        // Reads the title and the two button labels by objectName, in that order.
        const auto texts = [](QQuickItem *sheet) {
            return QStringList { sheet->findChild<QQuickItem *>("title")->property("text").toString(),
                sheet->findChild<QQuickItem *>("inviteButton")->property("text").toString(),
                sheet->findChild<QQuickItem *>("cancelButton")->property("text").toString() };
        };

        // With no language manager in the context the labels must be English.
        ShownSheet alone(manager);
        // Waits until the title item exists before reading it.
        QTRY_VERIFY(alone.sheet->findChild<QQuickItem *>("title"));
        QCOMPARE(texts(alone.sheet), QStringList({ "Play online", "Invite", "Cancel" }));

        AppLanguageManager language;
        language.setLanguage(QStringLiteral("de"));
        ShownSheet inApp(manager, &language);
        QTRY_VERIFY(inApp.sheet->findChild<QQuickItem *>("title"));
        QCOMPARE(texts(inApp.sheet), QStringList({ "Online spielen", "Einladen", "Abbrechen" }));
        inApp.saveShot("gamecenterview-de");
        // Changing the language on the live manager must update the shown labels with no reload
        // and no waiting.
        language.setLanguage(QStringLiteral("zh-Hans"));
        QCOMPARE(texts(inApp.sheet), QStringList({ "在线对战", "邀请", "取消" }));
    }

private:
    // Clicks the centre of the item, mapped to window coordinates, with the left button and no
    // modifiers.
    static void click(QQuickWindow &window, QQuickItem *item)
    {
        QVERIFY(item);
        QTest::mouseClick(&window, Qt::LeftButton, {},
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
};

VELLMOOR_QML_TEST_MAIN(GameCenterViewTest)
#include "tst_gamecenterview.moc"
