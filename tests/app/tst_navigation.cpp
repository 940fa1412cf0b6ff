// The root navigation follows the match state's path: which screen each entry opens, pushes,
// replacements, values without a screen, and the way home.
#include "game/GameController.h"
#include "game/GameFixture.h"
#include "navigation/Destination.h"
#include "support/QmlWarnings.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

class NavigationTest : public QObject
{
    Q_OBJECT

    struct Stack
    {
        // Builds a RootNavigation over a plain menu item at 390 by 844, with the fixture's manager
        // as its gameCenterManager; the QML module is found through the qrc import path.
        explicit Stack(GameCenterManager &manager)
        {
            engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
            QQmlComponent component(&engine);
            component.setData("import QtQuick\nimport Vellmoor\nRootNavigation { width: 390; height: 844;"
                              " initialItem: Item { objectName: \"menu\" } }",
                QUrl());
            root.reset(component.createWithInitialProperties(
                { { QStringLiteral("gameCenterManager"), QVariant::fromValue(&manager) } }));
            // On failure root stays empty and the QML errors are logged, which is why tests check
            // stack.root before using it.
            if (!root)
                qWarning() << component.errorString();
        }
        int depth() const { return root->property("depth").toInt(); }
        QQuickItem *top() const { return root->property("currentItem").value<QQuickItem *>(); }
        // The top screen's game property; it is null for screens without one, such as the
        // tutorial.
        GameController *game() const { return top()->property("game").value<GameController *>(); }

        // Declared before root, so root is destroyed first while its engine still exists.
        QQmlEngine engine;
        std::unique_ptr<QObject> root;
    };

private slots:
    void levelGamesPushReplaceAndGoHome()
    {
        GameFixture f;
        Stack stack(f.manager);
        QVERIFY(stack.root);
        QCOMPARE(stack.depth(), 1);

        Navigation::openLevel(f.manager, 1);
        QCOMPARE(f.manager.currentLevel(), 1);
        QCOMPARE(stack.depth(), 2);
        // Level 1 opens a board of 4 rows, while level 1_2 in the replacement below has 5.
        QCOMPARE(stack.game()->rows(), 4);
        QVERIFY(!f.manager.isQuitGame());

        // The continue button: the next level in place of the one just won.
        Navigation::replaceTop(f.manager, PathEntry::levelGame(GameLevel::level1_2));
        QCOMPARE(stack.depth(), 2);
        QCOMPARE(stack.game()->rows(), 5);
        QVERIFY(!f.manager.isQuitGame()); // the old screen left before the new one came

        // Replaying the same level is a new entry, so it gets a new screen.
        QQuickItem *before = stack.top();
        Navigation::replaceTop(f.manager, PathEntry::levelGame(GameLevel::level1_2));
        QVERIFY(stack.top() != before);

        f.manager.goHome();
        QCOMPARE(stack.depth(), 1);
        QCOMPARE(stack.top()->objectName(), QStringLiteral("menu"));
        // Going home sets the quit flag, which stayed clear through both replacements.
        QVERIFY(f.manager.isQuitGame());
    }

    // Only the top screen shows, filling the stack; a screen replaced or left is destroyed, not kept.
    void onlyTheTopShowsAndClosedScreensGo()
    {
        GameFixture f;
        Stack stack(f.manager);
        QPointer<QQuickItem> menu = stack.top();
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->size(), QSizeF(390, 844));

        Navigation::openTutorial(f.manager, false);
        QPointer<QQuickItem> tutorial = stack.top();
        Navigation::openLevel(f.manager, 1);
        QPointer<QQuickItem> first = stack.top();
        Navigation::replaceTop(f.manager, PathEntry::levelGame(GameLevel::level1_2));
        QPointer<QQuickItem> second = stack.top();
        QCOMPARE(second->size(), QSizeF(390, 844));
        // Screens below the top stay on the stack but are hidden.
        for (QQuickItem *below : { menu.data(), tutorial.data() })
            QVERIFY(!below->isVisible());
        QVERIFY(second->isVisible());
        // Closed screens are freed through deferred deletion, so those deletions are run before
        // the QPointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);

        f.manager.goHome();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!second && !tutorial);
        QVERIFY(menu && menu->isVisible());
    }

    void eachDestinationOpensItsScreen()
    {
        GameFixture f;
        Stack stack(f.manager);
        QVERIFY(stack.root);

        Navigation::openTutorial(f.manager, false);
        QCOMPARE(stack.depth(), 2);
        QCOMPARE(stack.top()->property("storyMode").toBool(), false);
        QVERIFY(!stack.game());
        f.manager.goHome();

        Navigation::openTutorial(f.manager, true);
        QCOMPARE(stack.top()->property("storyMode").toBool(), true);
        f.manager.goHome();

        // The matchmaker's number opens nothing; the online game after it opens 8 by 5 without obstacles.
        f.manager.pushPath(4321);
        // A bare number pushed onto the path adds no screen, so the depth stays 1.
        QCOMPARE(stack.depth(), 1);
        Navigation::push(f.manager, PathEntry::onlineGame());
        QCOMPARE(stack.depth(), 2);
        QCOMPARE(stack.game()->gameType(), GameType::multiplayer);
        QCOMPARE(stack.game()->rows(), 8);
        QCOMPARE(stack.game()->cols(), 5);
        f.manager.goHome();
        QCOMPARE(stack.depth(), 1);
    }

    void aShorterPathPopsOnlyTheScreensAboveIt()
    {
        GameFixture f;
        Stack stack(f.manager);
        f.manager.pushPath(99); // no screen of its own
        Navigation::openTutorial(f.manager, true);
        Navigation::openLevel(f.manager, 3);
        QCOMPARE(stack.depth(), 3);
        // Popping removes only the level screen: the tutorial stays on top, and the number entry
        // below it still has no screen.
        f.manager.popPath();
        QCOMPARE(stack.depth(), 2);
        QCOMPARE(stack.top()->property("storyMode").toBool(), true);
    }

    void levelsOutsideTheTableOpenNothing()
    {
        GameFixture f;
        // Levels 0, 22 and -1 are refused before anything is pushed, so the path stays empty.
        for (int level : { 0, 22, -1 }) {
            Navigation::openLevel(f.manager, level);
            QVERIFY(f.manager.path().isEmpty());
        }
    }
};

VELLMOOR_QML_TEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
