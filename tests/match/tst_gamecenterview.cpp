#include "MatchFakes.h"
#include "match/GameCenterManager.h"
#include "match/GameCenterViewCoordinator.h"
#include "platform/ConsoleCapture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

class GameCenterViewTest : public QObject
{
    Q_OBJECT

private slots:
    void theMatchmakerOpensFromTheInvitationElseFromTheTwoPlayerRequest_data()
    {
        QTest::addColumn<bool>("withInvite");
        QTest::newRow("invitation accepted") << true;
        QTest::newRow("no invitation") << false;
    }

    void theMatchmakerOpensFromTheInvitationElseFromTheTwoPlayerRequest()
    {
        QFETCH(bool, withInvite);
        FakeGameService service;
        GameCenterManager manager(CellState::player1);
        if (withInvite)
            manager.playerDidAcceptInvite({ "p3", "Green" }, { "inv-1", { "p3", "Green" } });
        GameCenterViewCoordinator coordinator;
        coordinator.setGameCenterManager(&manager);
        coordinator.present();

        QCOMPARE(service.invites, withInvite ? QStringList { "inv-1" } : QStringList {});
        QCOMPARE(service.requests.size(), withInvite ? 0 : 1);
        if (!withInvite)
            QCOMPARE(std::pair(service.requests.first().minPlayers, service.requests.first().maxPlayers),
                std::pair(2, 2));
        QVERIFY(service.lastMatchmaker->started);
        QCOMPARE(service.lastMatchmaker->delegate, &coordinator);
        QVERIFY(!coordinator.isUnavailable());
        QCOMPARE(manager.hasInvite(), withInvite); // an invitation is kept for the next time
    }

    void cancellingClosesTheSheetAndChangesNothingElse()
    {
        FakeGameService service;
        GameCenterManager manager(CellState::player1);
        manager.setIsMatchmakingPresented(true);
        GameCenterViewCoordinator coordinator;
        coordinator.setGameCenterManager(&manager);
        coordinator.present();
        coordinator.cancel();
        QCoreApplication::processEvents();
        QVERIFY(!manager.isMatchmakingPresented());
        QVERIFY(!manager.isMatched());
        QVERIFY(manager.path().isEmpty());
    }

    void aFailureIsPrintedAndShownWhileTheSheetStaysOpen()
    {
        FakeGameService service;
        ConsoleCapture console;
        GameCenterManager manager(CellState::player1);
        manager.setIsMatchmakingPresented(true);
        GameCenterViewCoordinator coordinator;
        coordinator.setGameCenterManager(&manager);
        coordinator.present();
        coordinator.matchmakerDidFailWithError(
            coordinator.matchmaker(), { "Nobody by that name is online." });
        QVERIFY(manager.isMatchmakingPresented());
        QCOMPARE(coordinator.failure(), QString("Nobody by that name is online."));
        QCOMPARE(console.lines(),
            QStringList { "Matchmaker vc did fail with error: Nobody by that name is online." });
    }

    void aFoundMatchClosesTheSheetThenAppendsOneIntegerAndStartsTheMatch()
    {
        FakeGameService service;
        GameCenterManager manager(CellState::player1);
        manager.setIsMatchmakingPresented(true);
        auto *coordinator = new GameCenterViewCoordinator;
        coordinator->setGameCenterManager(&manager);
        coordinator->present();
        auto match = std::make_shared<FakeMatch>();
        coordinator->matchmakerDidFindMatch(coordinator->matchmaker(), match);

        QVERIFY(!manager.isMatchmakingPresented());
        QVERIFY(manager.path().isEmpty());
        QVERIFY(!manager.isMatched());
        delete coordinator; // the closed sheet goes away before the queued steps run
        QCoreApplication::processEvents();

        QCOMPARE(manager.path().size(), 1);
        bool isInteger = false;
        const int value = manager.path().first().toInt(&isInteger);
        QVERIFY(isInteger && value >= 100 && value <= 10000);
        QVERIFY(manager.isMatched());
        QCOMPARE(manager.match(), match);
        QCOMPARE(match->sent.size(), 1); // the opening message
    }

    void withoutAMatchmakerTheSheetOffersOnlyToClose()
    {
        FakeGameService service;
        service.canMakeMatchmaker = false;
        GameCenterManager manager(CellState::player1);
        manager.setIsMatchmakingPresented(true);
        GameCenterViewCoordinator coordinator;
        coordinator.setGameCenterManager(&manager);
        coordinator.present();
        QVERIFY(coordinator.isUnavailable());
        coordinator.cancel();
        QVERIFY(!manager.isMatchmakingPresented());
    }

    void theSheetForwardsInvitesAndCancel()
    {
        FakeGameService service;
        GameCenterManager manager(CellState::player1);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/Vellmoor/match/GameCenterView.qml")));
        QQuickWindow window;
        window.resize(390, 700);
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            { { "gameCenterManager", QVariant::fromValue(&manager) } }));
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *sheet = qobject_cast<QQuickItem *>(object.get());
        sheet->setParentItem(window.contentItem());
        sheet->setSize(window.size());
        window.show();
        QVERIFY(!sheet->isVisible());

        manager.setIsMatchmakingPresented(true);
        QTRY_VERIFY(service.lastMatchmaker && service.lastMatchmaker->started);
        auto *name = sheet->findChild<QQuickItem *>("inviteName");
        QVERIFY(name);
        name->setProperty("text", "  Green ");
        click(window, sheet->findChild<QQuickItem *>("inviteButton"));
        QCOMPARE(service.lastMatchmaker->invited, QStringList { "Green" });

        service.lastMatchmaker->delegate->matchmakerDidFailWithError(
            service.lastMatchmaker, { "Green declined." });
        QTRY_VERIFY(sheet->findChild<QQuickItem *>("failure")->isVisible());
        if (!qEnvironmentVariableIsEmpty("VELLMOOR_SHOTS"))
            window.grabWindow().save(qEnvironmentVariable("VELLMOOR_SHOTS") + "/gamecenterview.png");

        click(window, sheet->findChild<QQuickItem *>("cancelButton"));
        QVERIFY(!manager.isMatchmakingPresented());
        QTRY_VERIFY(!sheet->isVisible());
    }

private:
    static void click(QQuickWindow &window, QQuickItem *item)
    {
        QVERIFY(item);
        QTest::mouseClick(&window, Qt::LeftButton, {},
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
};

QTEST_MAIN(GameCenterViewTest)
#include "tst_gamecenterview.moc"
