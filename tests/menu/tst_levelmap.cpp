/*
 * Builds single map pages inside a PhoneWindow on a fake scheduler and checks them against the
 * player's progress as held by the window's manager. Most tests first store firstShowMap as true,
 * push an achieved level and a current bundle into the manager with setProgress, then show one
 * page built from QML text by page(). The face helper reads a level button's picture, shown
 * number, player marker and enabled state and reduces them to one letter, so a whole map compares
 * as a seven-letter string. Taps are judged by what they leave in the manager's path and current
 * level, and the seal tests move the fake clock by hand.
 */
#include "PhoneWindow.h"
#include "navigation/Destination.h"
#include "support/FakeScheduler.h"
#include "support/QmlWarnings.h"

#include <QTest>

// The map pages as the player meets them: faces by progress, taps, the tutorial and the seal.
class LevelMapTest : public QObject
{
    Q_OBJECT

private:
    // One page of the pager, centred in the window, for map `bundle`.
    static QByteArray page(int bundle, const QByteArray &extra = {})
    {
        // The bundle goes in as a number and the page is wired to the phone's matchState and
        // languages; extra is spliced in just before the closing brace, so it must be QML member
        // text, e.g. page(2) yields "MapsTabView { objectName: 'page'; ... levelBundle: 2; ... }".
        return "MapsTabView { objectName: 'page'; anchors.centerIn: parent; levelBundle: "
            + QByteArray::number(bundle)
            + "; gameCenterManager: phone.matchState; languageManager: phone.languages\n" + extra + "}";
    }

    // Achieved level first, then bundle; tests also call this after a page is shown, to see the
    // page follow a change in the manager without being built again.
    static void setProgress(PhoneWindow &phone, int achieved, int bundle)
    {
        phone.manager.setAchievedLevel(achieved);
        phone.manager.setCurrentBundle(bundle);
    }

    // What button `index` shows: "C" current, "P" passed, "L" locked.
    static QString face(PhoneWindow &phone, int index, QString *problem)
    {
        // A missing button fills problem and returns an empty letter, which stops the caller's
        // loop at this index.
        auto *button = phone.find(QStringLiteral("levelButton%1").arg(index));
        if (!button) {
            *problem = QStringLiteral("no button %1").arg(index);
            return {};
        }
        // Only the file name of the picture's source is compared, so the folder it comes from does
        // not matter.
        const QString picture = PhoneWindow::find(button, QStringLiteral("buttonPicture"))
                                    ->property("source")
                                    .toUrl()
                                    .fileName();
        QQuickItem *number = PhoneWindow::find(button, QStringLiteral("levelNumber"));
        QQuickItem *marker = PhoneWindow::find(button, QStringLiteral("playerMarker"));
        const int level = button->property("gameLevel").toInt();
        const QString shown = number->isVisible() ? number->property("text").toString() : QString();
        // The number a button should show is its place on its own map, 1 to 7: level 9 gives (8 %
        // 7) + 1 = 2, level 14 gives 13 % 7 + 1 = 7.
        const QString expectedNumber = QString::number((level - 1) % 7 + 1);
        QString kind;
        // A letter is given only when all four signs agree; a locked button must also show no
        // number at all. Any other mix leaves kind empty and writes the four observed values into
        // problem.
        if (picture == QLatin1String("CurrentLevelCell.svg") && marker->isVisible() && shown == expectedNumber
            && button->isEnabled())
            kind = QStringLiteral("C");
        else if (picture == QLatin1String("LevelUnlockedButton.svg") && !marker->isVisible()
            && shown == expectedNumber && button->isEnabled())
            kind = QStringLiteral("P");
        else if (picture == QLatin1String("LockedLevel.svg") && !marker->isVisible() && shown.isEmpty()
            && !button->isEnabled())
            kind = QStringLiteral("L");
        else
            *problem = QStringLiteral("button %1: %2, number '%3', marker %4, enabled %5")
                           .arg(index)
                           .arg(picture, shown)
                           .arg(marker->isVisible())
                           .arg(button->isEnabled());
        // Empty whenever problem was set.
        return kind;
    }

private slots:
    // Each row: the achieved level and current bundle put into the manager, the bundle of the page
    // shown, and the seven faces expected, or "sealed" for a page that shows its sealed card
    // instead of the map. E.g. achieved 18 on map three, which holds levels 15 to 21: 15, 16 and
    // 17 passed, 18 current on the fourth button, 19 to 21 locked, giving "PPPCLLL".
    void pagesFollowProgress_data()
    {
        QTest::addColumn<int>("achieved");
        QTest::addColumn<int>("bundle");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("faces");
        QTest::newRow("fresh, map one") << 1 << 1 << 1 << "CLLLLLL";
        QTest::newRow("fresh, map two") << 1 << 1 << 2 << "sealed";
        QTest::newRow("fresh, map three") << 1 << 1 << 3 << "sealed";
        QTest::newRow("level 1-7, map one") << 7 << 1 << 1 << "PPPPPPC";
        QTest::newRow("level 2-1, map one") << 8 << 2 << 1 << "PPPPPPP";
        QTest::newRow("level 2-1, map two") << 8 << 2 << 2 << "CLLLLLL";
        QTest::newRow("level 2-1, map three") << 8 << 2 << 3 << "sealed";
        QTest::newRow("level 3-4, map three") << 18 << 3 << 3 << "PPPCLLL";
    }

    void pagesFollowProgress()
    {
        QFETCH(int, achieved);
        QFETCH(int, bundle);
        QFETCH(int, page);
        QFETCH(QString, faces);
        ScopedFakeScheduler clock;
        PhoneWindow phone;
        // Stored as if the seal had already opened once, so no seal lies over the buttons.
        PhoneWindow::store().setBool(QStringLiteral("firstShowMap"), true);
        setProgress(phone, achieved, bundle);
        // Qualified because the int page fetched above hides the static page() helper.
        QVERIFY(phone.show(LevelMapTest::page(page)));

        // A sealed page has the card and no levelMap at all, so there are no buttons to read.
        if (faces == QLatin1String("sealed")) {
            QVERIFY(phone.find(QStringLiteral("sealedCard")));
            QVERIFY(!phone.find(QStringLiteral("levelMap")));
            return;
        }
        QVERIFY(!phone.find(QStringLiteral("sealedCard")));
        QString shown;
        QString problem;
        // The loop stops at the first odd button, so the failure message names that one.
        for (int index = 1; index <= 7 && problem.isEmpty(); ++index)
            shown += face(phone, index, &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(shown, faces);
    }

    // Map two, shown while the player is still on map one, is sealed; raising progress to level 8
    // on bundle 2 must unseal the same page where it stands, and QTRY_VERIFY lets the event loop
    // run until the map appears, whose first button is then current.
    void aWonMapUnsealsTheNextPageWhereItStands()
    {
        ScopedFakeScheduler clock;
        PhoneWindow phone;
        PhoneWindow::store().setBool(QStringLiteral("firstShowMap"), true);
        setProgress(phone, 7, 1);
        QVERIFY(phone.show(page(2)));
        QVERIFY(phone.find(QStringLiteral("sealedCard")));
        setProgress(phone, 8, 2);
        QTRY_VERIFY(phone.find(QStringLiteral("levelMap")));
        QString problem;
        QCOMPARE(face(phone, 1, &problem), QStringLiteral("C"));
    }

    // No progress is set here; with taps on buttons 2 to 7 of map one, the path must stay empty
    // and the current level stay 0.
    void lockedLevelsTakeNoTaps()
    {
        ScopedFakeScheduler clock;
        PhoneWindow phone;
        PhoneWindow::store().setBool(QStringLiteral("firstShowMap"), true);
        QVERIFY(phone.show(page(1)));
        for (int index = 2; index <= 7; ++index)
            phone.tap(phone.find(QStringLiteral("levelButton%1").arg(index)));
        QVERIFY(phone.manager.path().isEmpty());
        QCOMPARE(phone.manager.currentLevel(), 0);
    }

    // The expected level is the global one, (page - 1) * 7 + button, e.g. page 2, button 6 gives
    // 13.
    void aTapOpensTheLevelsGameAndLengthensThePathByOne_data()
    {
        QTest::addColumn<int>("achieved");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("level");
        QTest::newRow("passed level 1-3") << 5 << 1 << 3 << 3;
        QTest::newRow("current level 1-5") << 5 << 1 << 5 << 5;
        QTest::newRow("current level 2-1") << 8 << 2 << 1 << 8;
        QTest::newRow("passed level 2-6") << 16 << 2 << 6 << 13;
    }

    void aTapOpensTheLevelsGameAndLengthensThePathByOne()
    {
        QFETCH(int, achieved);
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(int, level);
        ScopedFakeScheduler clock;
        PhoneWindow phone;
        PhoneWindow::store().setBool(QStringLiteral("firstShowMap"), true);
        // Stored so that button 1 of map one could not be turned to the tutorial instead of a
        // game.
        PhoneWindow::store().setBool(QStringLiteral("tutorialDone"), true);
        // The bundle follows from the achieved level: 5 gives 1, 8 gives 2, 16 gives 15 / 7 + 1 =
        // 3.
        setProgress(phone, achieved, (achieved - 1) / 7 + 1);
        phone.manager.setCurrentLevel(achieved);
        // A screen below the map's own, so the tap must add to the path rather than replace it.
        phone.manager.setPath({ QStringLiteral("below") });
        QVERIFY(phone.show(LevelMapTest::page(page)));

        phone.tap(phone.find(QStringLiteral("levelButton%1").arg(button)));
        QCOMPARE(phone.manager.currentLevel(), level);
        const QVariantList path = phone.manager.path();
        QCOMPARE(path.size(), 2);
        // The new entry's rows, columns and obstacles must equal those PathEntry::levelGame builds
        // for the same level, so the map's tap and the level table agree.
        const std::optional<PathEntry> entry = Navigation::entryOf(path.last());
        QVERIFY(entry && entry->destination() == Destination::gamePage);
        const PathEntry expected = PathEntry::levelGame(*gameLevelFromRaw(level));
        QCOMPARE(entry->gameType(), GameType::ai);
        QCOMPARE(entry->level(), level);
        QCOMPARE(entry->rows(), expected.rows());
        QCOMPARE(entry->cols(), expected.cols());
        QCOMPARE(entry->obstacleList(), expected.obstacleList());
    }

    void firstButtonOpensTheTutorialUntilItIsDone()
    {
        ScopedFakeScheduler clock;
        PhoneWindow phone;
        PhoneWindow::store().setBool(QStringLiteral("firstShowMap"), true);
        setProgress(phone, 3, 1);
        QVERIFY(phone.show(page(1)));
        auto *first = phone.find(QStringLiteral("levelButton1"));

        // tutorialDone was never stored, so the first button leads to the tutorial in story mode
        // as the only path entry, and the current level becomes 1.
        phone.tap(first);
        QCOMPARE(phone.manager.currentLevel(), 1);
        QCOMPARE(phone.manager.path().size(), 1);
        const std::optional<PathEntry> tutorial = Navigation::entryOf(phone.manager.path().constFirst());
        QVERIFY(tutorial && tutorial->destination() == Destination::tutorialPage);
        QCOMPARE(tutorial->storyMode(), true);

        // The tutorial ends: it writes its flag and goes back to the map.
        PhoneWindow::store().setBool(QStringLiteral("tutorialDone"), true);
        // goHome empties the path, so the next tap again gives a path of one entry.
        phone.manager.goHome();
        phone.tap(first);
        QCOMPARE(phone.manager.path().size(), 1);
        const std::optional<PathEntry> game = Navigation::entryOf(phone.manager.path().constFirst());
        QVERIFY(game && game->destination() == Destination::gamePage);
        QCOMPARE(game->level(), 1);
        QCOMPARE(game->rows(), 4);
        QCOMPARE(game->cols(), 3);

        // Only the first map's first button leads to the tutorial.
        phone.manager.goHome();
        // With the flag false again, map two's first button still opens a game, not the tutorial.
        PhoneWindow::store().setBool(QStringLiteral("tutorialDone"), false);
        setProgress(phone, 8, 2);
        QVERIFY(phone.show(page(2)));
        phone.tap(phone.find(QStringLiteral("levelButton1")));
        QVERIFY(Navigation::isGamePage(phone.manager.path().constFirst()));
    }

    // firstShowMap is not stored here, so the seal covers the page and swallows taps; it opens at
    // exactly 0.5 s, the 0.49 s step proving it is not early, and only then is firstShowMap
    // written true and the first button tappable.
    void theSealOpensHalfASecondAfterTheFirstDisplayOnly()
    {
        ScopedFakeScheduler clock;
        PhoneWindow phone;
        QVERIFY(phone.show(page(1)));
        auto *seal = phone.find(QStringLiteral("seal"));
        QVERIFY(seal);
        QVERIFY(seal->isVisible());
        QCOMPARE(seal->property("shown").toBool(), true);
        // The seal takes the taps meant for the map.
        phone.tap(phone.find(QStringLiteral("levelButton1")));
        QVERIFY(phone.manager.path().isEmpty());

        clock->advance(0.49);
        QCOMPARE(seal->property("shown").toBool(), true);
        QVERIFY(!PhoneWindow::store().contains(QStringLiteral("firstShowMap")));
        clock->advance(0.01);
        QCOMPARE(seal->property("shown").toBool(), false);
        QCOMPARE(PhoneWindow::store().boolValue(QStringLiteral("firstShowMap")), true);
        phone.tap(phone.find(QStringLiteral("levelButton1")));
        QCOMPARE(phone.manager.path().size(), 1);

        // The next display of the maps has no seal at all.
        phone.manager.goHome();
        QVERIFY(phone.show(page(1)));
        // The second display reads the stored flag, so its seal never shows.
        auto *next = phone.find(QStringLiteral("seal"));
        QVERIFY(!next->isVisible());
        clock->advance(1);
        QVERIFY(!next->isVisible());
        // No scheduled work is left, so no seal timer was queued for this display.
        QCOMPARE(clock->pendingCount(), 0);
    }

    // Both pages are built before firstShowMap exists; the second starts with onScreen false, so
    // after 0.5 s only the first has showSeal true. Once progress reaches map two and the second
    // page comes on screen, its showSeal turns true.
    void aPageShownAfterTheSealOpenedElsewhereIsNotLeftSealed()
    {
        ScopedFakeScheduler clock;
        PhoneWindow phone;
        setProgress(phone, 7, 1);
        // Two pages of one pager, built before the seal was ever opened; only the first is shown.
        QVERIFY(phone.show(R"(
            Row {
                MapsTabView { objectName: 'first'; levelBundle: 1; gameCenterManager: phone.matchState }
                MapsTabView { objectName: 'second'; levelBundle: 2; onScreen: false
                              gameCenterManager: phone.matchState }
            })"));
        auto *second = phone.find(QStringLiteral("second"));
        clock->advance(0.5);
        QCOMPARE(phone.find(QStringLiteral("first"))->property("showSeal").toBool(), true);
        QCOMPARE(second->property("showSeal").toBool(), false);

        // The player wins level 1-7 and swipes on to the second map.
        setProgress(phone, 8, 2);
        second->setProperty("onScreen", true);
        QCOMPARE(second->property("showSeal").toBool(), true);
    }
};

VELLMOOR_QML_TEST_MAIN(LevelMapTest)
#include "tst_levelmap.moc"
