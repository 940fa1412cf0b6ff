#include "MenuWindow.h"
#include "PhoneWindow.h"
#include "support/ConsoleCapture.h"
#include "support/QmlWarnings.h"
#include "support/RealTimeScreen.h"
#include "support/UndecodableVideo.h"
#include "ui/Fonts.h"

#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

// The main menu, the map page and the credits card with their real animations and the real clock:
// once each screen is still, what is drawn must be what the state says.
class MenuRealTimeTest : public QObject
{
    Q_OBJECT

private:
    static QImage grab(PhoneWindow &phone, const QQuickItem *item)
    {
        const QImage shot = phone.window->grabWindow();
        const qreal ratio = shot.devicePixelRatio();
        const QRectF area(item->mapToScene(QPointF(0, 0)), item->size());
        return shot.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toRect());
    }

    static QColor colourAt(PhoneWindow &phone, const QQuickItem *item, QPointF point)
    {
        const QImage shot = phone.window->grabWindow();
        return shot.pixelColor((item->mapToScene(point) * shot.devicePixelRatio()).toPoint());
    }

    // Share of pixels that differ by more than a little between two pictures of the same size.
    static double difference(const QImage &a, const QImage &b)
    {
        if (a.size() != b.size() || a.isNull())
            return 1;
        const QImage x = a.convertToFormat(QImage::Format_RGB32);
        const QImage y = b.convertToFormat(QImage::Format_RGB32);
        qint64 differing = 0;
        for (int row = 0; row < x.height(); ++row) {
            const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
            const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
            for (int col = 0; col < x.width(); ++col) {
                const int d = std::abs(qRed(p[col]) - qRed(q[col]))
                    + std::abs(qGreen(p[col]) - qGreen(q[col])) + std::abs(qBlue(p[col]) - qBlue(q[col]));
                differing += d > 24 ? 1 : 0;
            }
        }
        return double(differing) / (x.width() * x.height());
    }

    // The mean colour of an area of a grab given in points, channel by channel (0 to 255).
    struct Rgb
    {
        double red = 0, green = 0, blue = 0;
    };
    static Rgb meanColour(const QImage &image, const QRect &points)
    {
        const double ratio = image.devicePixelRatio();
        const QRect area = QRectF(QPointF(points.topLeft()) * ratio, QSizeF(points.size()) * ratio).toRect();
        const double count = double(area.width()) * area.height();
        Rgb mean;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                mean.red += qRed(pixel) / count;
                mean.green += qGreen(pixel) / count;
                mean.blue += qBlue(pixel) / count;
            }
        }
        return mean;
    }

    // The mean brightness (0 to 255) of an area of a grab given in points, weighted as qGray().
    static double luma(const QImage &image, const QRect &points)
    {
        const Rgb mean = meanColour(image, points);
        return (mean.red * 11 + mean.green * 16 + mean.blue * 5) / 32;
    }

    // How far `b` lies from `a` (same size): the mean difference channel by channel, and the mean
    // of its size.
    struct Drift
    {
        Rgb mean;
        double size = 0;
    };
    static Drift drift(const QImage &a, const QImage &b)
    {
        const QImage x = a.convertToFormat(QImage::Format_RGB32);
        const QImage y = b.convertToFormat(QImage::Format_RGB32);
        const double count = double(x.width()) * x.height();
        Drift d;
        for (int row = 0; row < x.height(); ++row) {
            const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
            const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
            for (int col = 0; col < x.width(); ++col) {
                const int red = qRed(q[col]) - qRed(p[col]), green = qGreen(q[col]) - qGreen(p[col]),
                          blue = qBlue(q[col]) - qBlue(p[col]);
                d.mean.red += red / count;
                d.mean.green += green / count;
                d.mean.blue += blue / count;
                d.size += (std::abs(red) + std::abs(green) + std::abs(blue)) / (3 * count);
            }
        }
        return d;
    }

    // This run's GStreamer has neither of the H.264 decoders it would choose from (ctest's
    // tst_menurealtime_nodecoder ranks them out), as on a machine that lacks them.
    static bool decodersRankedOut()
    {
        const QString ranks = qEnvironmentVariable("GST_PLUGIN_FEATURE_RANK");
        return ranks.contains(QLatin1String("avdec_h264:NONE")) && ranks.contains(QLatin1String("openh264dec:NONE"));
    }

    // The menu started, its picture shown and still, the next tap on VERSUS_AI the first.
    static bool settle(MenuWindow &w)
    {
        return w.window && w.menu && realtime::waitFor([&] { return w.menu->isBackgroundShown(); }, 3000)
            && realtime::waitUntilStill(w.window->contentItem()).isEmpty();
    }

private slots:
    void initTestCase() { registerApplicationFonts(); }

    // From the very first frames, a second before the background picture comes, the buttons are
    // drawn whole: the black outline around each face and the hard shadow under it stand out from
    // what lies behind them (on a black fill they could not be told from it).
    void theFirstFramesShowTheButtonsOutlines()
    {
        MenuWindow w({}, MenuWindow::Clock::real);
        QVERIFY(w.window && w.exposed && w.menu);
        const QImage first = w.window->grabWindow();
        QVERIFY(!w.menu->isBackgroundShown());
        // Beside each face's edge: the outline (2 points out) or the shadow (6 points under), and
        // what is behind the button (12 points out).
        const auto edgeContrast = [&](const QQuickItem *face, QPointF edge, QPointF outwards) {
            const QPointF at = face->mapToScene(edge);
            const auto spot = [&](double distance) {
                const QPointF centre = at + outwards * distance;
                return luma(first, QRect((centre - QPointF(1, 1)).toPoint(), QSize(3, 3)));
            };
            const double ring = spot(outwards.y() > 0 ? 6 : 2);
            return spot(12) - ring;
        };
        for (const char *name : { "onlineBattleButton", "versusAIButton" }) {
            const QQuickItem *face = w.anyItem(QLatin1String(name));
            QVERIFY(face);
            const double w2 = face->width() / 2, h = face->height();
            const struct
            {
                const char *side;
                QPointF edge, outwards;
            } sides[] = { { "left", { 0, h / 2 }, { -1, 0 } }, { "right", { 2 * w2, h / 2 }, { 1, 0 } },
                { "top", { w2, 0 }, { 0, -1 } }, { "bottom", { w2, h }, { 0, 1 } } };
            for (const auto &side : sides) {
                const double contrast = edgeContrast(face, side.edge, side.outwards);
                QVERIFY2(contrast > 20, qPrintable(QStringLiteral("%1, %2 edge: %3").arg(name, side.side).arg(contrast)));
            }
        }
    }

    // The story's first frame and the poster the menu draws until the player has drawn are one
    // picture in one colour, on phones of both shapes: the two are drawn apart (the video by its
    // maker, the poster by the menu from its own picture), and a video decoded with another colour
    // matrix than it was encoded with shifts every colour of it.
    void theStoryOpensOnItsPoster_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("19.5:9") << QSize(390, 844);
        QTest::newRow("16:9") << QSize(375, 667);
    }
    void theStoryOpensOnItsPoster()
    {
        QFETCH(QSize, size);
        PhoneWindow phone(size);
        QVERIFY(phone.show("Item { id: area; anchors.fill: parent\n"
                           "StoryPoster { anchors.fill: parent; area: area } }"));
        const QImage poster = phone.window->grabWindow();

        // Its first frames barely move: the camera eases off and the stars twinkle in slowly.
        QVERIFY(phone.show("VideoPlayerView { objectName: 'story'; anchors.fill: parent }"));
        QQuickItem *story = phone.find(QStringLiteral("story"));
        QVERIFY(QTest::qWaitFor([&] { return story->property("showsFrame").toBool(); }, 20000));
        const QImage frame = phone.window->grabWindow();
        QCOMPARE(frame.size(), poster.size());
        // The menu's picture itself: its mirror images beside it (on 16:9) meet it a little apart
        // in the two drawings, where the video's picture spills over them.
        const QRect middle = QRect(QPoint(0, 0), frame.size()).adjusted(frame.width() / 10, 0, -frame.width() / 10, 0);
        const Drift d = drift(poster.copy(middle), frame.copy(middle));
        const QString seen = QStringLiteral("drift %1 %2 %3, size %4")
                                 .arg(d.mean.red)
                                 .arg(d.mean.green)
                                 .arg(d.mean.blue)
                                 .arg(d.size);
        // Compression leaves a level or two here and there, evenly both ways; the wrong matrix
        // moves the violets of this frame by about three levels one way.
        QVERIFY2(std::abs(d.mean.red) < 1.5 && std::abs(d.mean.green) < 1.5 && std::abs(d.mean.blue) < 1.5,
            qPrintable(seen));
        QVERIFY2(d.size < 5, qPrintable(seen));
    }

    // After the first VERSUS_AI tap the story's player is made at once, unseen; from the step that
    // shows its layer on, every frame shows the story (its poster until the video draws), never
    // the menu through an empty layer nor black.
    void theStoryShowsFromTheStep()
    {
        MenuWindow w({}, MenuWindow::Clock::real);
        QVERIFY(w.window && w.menu);
        QVERIFY(realtime::waitFor([&] { return w.menu->isBackgroundShown(); }, 3000));
        QVERIFY(realtime::waitUntilStill(w.window->contentItem()).isEmpty());
        QQuickItem *layer = w.anyItem(QStringLiteral("storyVideo"));
        QVERIFY(layer);

        int framesWithTheStory = 0, emptyFrames = 0;
        QQuickItem *view = nullptr;
        const auto storyShown = [&] {
            if (!view)
                return false;
            if (view->property("showsFrame").toBool())
                return true;
            const QQuickItem *poster = PhoneWindow::find(view, QStringLiteral("poster"));
            return poster && poster->property("item").value<QQuickItem *>() != nullptr;
        };
        // Counted as each frame is drawn, after the scene has been brought up to date.
        const QMetaObject::Connection counting = connect(w.window, &QQuickWindow::afterAnimating, this, [&] {
            if (!w.menu->showVideoPlayer() || !layer->isVisible())
                return;
            if (storyShown())
                ++framesWithTheStory;
            else
                ++emptyFrames;
        });

        QVERIFY(w.tap(QStringLiteral("versusAIButton")));
        view = layer->property("item").value<QQuickItem *>();
        QVERIFY2(view && !layer->isVisible(), "made at the tap, unseen");
        QVERIFY(realtime::waitFor([&] { return w.menu->showVideoPlayer(); }, 2000));
        QVERIFY(realtime::waitFor([&] { return view->property("showsFrame").toBool(); }, 20000));
        QVERIFY(realtime::waitFor([&] { return framesWithTheStory > 3; }, 2000));
        disconnect(counting);
        QCOMPARE(emptyFrames, 0);
        // The poster has gone with the video's first frame.
        QVERIFY(!PhoneWindow::find(view, QStringLiteral("poster"))->property("item").value<QQuickItem *>());
    }

    // A story that cannot play gives way to the map within 6 s of the tap (the step's half second,
    // then at most five without a frame), with one console line saying why; what is left on the
    // screen is the map with its first page's dot lit, not the story's poster.
    void aStoryThatCannotPlayGivesWayToTheMap_data()
    {
        QTest::addColumn<QString>("video");
        QTest::newRow("undecodable file") << QStringLiteral("undecodable");
        QTest::newRow("missing file") << QStringLiteral("missing");
        if (decodersRankedOut())
            QTest::newRow("bundled, no decoder") << QStringLiteral("bundled");
    }
    void aStoryThatCannotPlayGivesWayToTheMap()
    {
        QFETCH(QString, video);
        QTemporaryDir dir;
        // Outlive the menu, whose signal writes them.
        QElapsedTimer sinceTap;
        qint64 mapOpenedAt = -1;
        MenuWindow w({}, MenuWindow::Clock::real);
        ConsoleCapture console;
        if (video != QLatin1String("bundled")) {
            const QString path = video == QLatin1String("undecodable") ? writeUndecodableVideo(dir)
                                                                        : dir.filePath(QStringLiteral("none.mp4"));
            QVERIFY(!path.isEmpty());
            w.anyItem(QStringLiteral("menuView"))->setProperty("storySource", QUrl::fromLocalFile(path));
        }
        QVERIFY(settle(w));

        connect(w.menu, &MenuController::showLevelMapChanged, this, [&] {
            if (w.menu->showLevelMap() && mapOpenedAt < 0)
                mapOpenedAt = sinceTap.elapsed();
        });
        sinceTap.start();
        QVERIFY(w.tap(QStringLiteral("versusAIButton")));
        QVERIFY(realtime::waitFor([&] { return mapOpenedAt >= 0; }, 30000));
        QVERIFY2(mapOpenedAt <= 6000, qPrintable(QStringLiteral("the map opened %1 ms after the tap").arg(mapOpenedAt)));
        QCOMPARE(console.lines().size(), 1);
        QVERIFY2(console.lines().constFirst().startsWith(QLatin1String("Story video skipped: ")),
            qPrintable(console.lines().constFirst()));

        QVERIFY(realtime::waitFor([&] { return !w.menu->showVideoPlayer(); }, 5000));
        QVERIFY(realtime::waitUntilStill(w.window->contentItem()).isEmpty());
        QVERIFY(!w.anyItem(QStringLiteral("storyVideo"))->isVisible());
        const QImage shot = realtime::grab(w.window);
        QQuickItem *dot = w.anyItem(QStringLiteral("pageDot1"));
        const QPointF centre = dot->mapToScene(QPointF(dot->width() / 2, dot->height() / 2));
        const QColor colour = shot.pixelColor((centre * shot.devicePixelRatio()).toPoint());
        QVERIFY2(colour.red() > colour.blue() + 40, qPrintable(colour.name()));
        QCOMPARE(console.lines().size(), 1);
    }

    // The bundled story still plays to the end of its media (about sixteen seconds), and only
    // then does the map open.
    void theBundledStoryPlaysToItsEndThenTheMapOpens()
    {
        if (decodersRankedOut())
            QSKIP("no H.264 decoder in this run");
        // Outlive the menu, whose signal reads and writes them.
        QPointer<QMediaPlayer> player;
        QMediaPlayer::MediaStatus atTheMap = QMediaPlayer::NoMedia;
        MenuWindow w({}, MenuWindow::Clock::real);
        ConsoleCapture console;
        QVERIFY(settle(w));
        QVERIFY(w.tap(QStringLiteral("versusAIButton")));
        QQuickItem *view = w.anyItem(QStringLiteral("storyVideo"))->property("item").value<QQuickItem *>();
        QVERIFY(view);
        player = view->property("player").value<QMediaPlayer *>();
        QVERIFY(player);
        connect(w.menu, &MenuController::showLevelMapChanged, this, [&] {
            if (w.menu->showLevelMap() && player)
                atTheMap = player->mediaStatus();
        });
        QVERIFY(realtime::waitFor([&] { return view->property("showsFrame").toBool(); }, 20000));
        QVERIFY(realtime::waitFor([&] { return w.menu->showLevelMap(); }, 60000));
        QCOMPARE(atTheMap, QMediaPlayer::EndOfMedia);
        QVERIFY2(console.lines().isEmpty(), qPrintable(console.lines().join(QLatin1Char('\n'))));
    }

    // The whole menu with its real animations and the real clock: once still, the face, the page
    // dots and the two pop-ups are drawn as the menu's state says.
    void theMenuDrawsItsState()
    {
        MenuWindow w([](SettingsStore &store) { store.setBool(QStringLiteral("hasLaunchedBefore"), true); },
            MenuWindow::Clock::real);
        QVERIFY(w.window && w.menu);
        QVERIFY(realtime::waitFor([&] { return w.menu->isBackgroundShown(); }, 3000));
        const auto still = [&] {
            const QStringList running = realtime::waitUntilStill(w.window->contentItem());
            return running.isEmpty() ? true : (qWarning() << running, false);
        };
        QVERIFY(still());
        // A strip of sky at the left edge, free of buttons, cards and text, to see what covers the screen.
        const QRect corner(5, 300, 30, 80);
        const QImage opened = realtime::grab(w.window);
        const double open = luma(opened, corner);
        // The background picture, not the night-coloured fill under it: the red crystals by its
        // left edge.
        const Rgb crystals = meanColour(opened, QRect(24, 630, 20, 60));
        QVERIFY2(crystals.red > crystals.blue + 40, qPrintable(QStringLiteral("%1 %2").arg(crystals.red).arg(crystals.blue)));

        // The hearts pop-up: the backdrop darkens the screen and the card shows; then both go.
        QVERIFY(w.tap(QStringLiteral("heartBadge")));
        QVERIFY(still());
        QImage shot = realtime::grab(w.window);
        QVERIFY2(luma(shot, corner) < open * 0.4, qPrintable(QString::number(luma(shot, corner))));
        QQuickItem *popUp = w.anyItem(QStringLiteral("heartsPopUp"));
        QCOMPARE(popUp->scale(), 1.0);
        w.tapCorner();
        QVERIFY(still());
        QVERIFY(std::abs(luma(realtime::grab(w.window), corner) - open) < open * 0.2);

        // The pager: the selected page's dot is the large golden one, the others small and violet.
        QVERIFY(w.tap(QStringLiteral("versusAIButton")));
        QVERIFY(realtime::waitFor([&] { return w.menu->showLevelMap(); }, 2000));
        QVERIFY(still());
        for (int page : { 1, 3 }) {
            if (page != 1) {
                QVERIFY(w.tap(QStringLiteral("pageDot%1").arg(page)));
                QVERIFY(still());
            }
            QCOMPARE(w.menu->selectedMap(), page);
            shot = realtime::grab(w.window);
            for (int dot = 1; dot <= 4; ++dot) {
                QQuickItem *item = w.anyItem(QStringLiteral("pageDot%1").arg(dot));
                const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
                const QColor colour = shot.pixelColor((centre * shot.devicePixelRatio()).toPoint());
                const bool golden = colour.red() > colour.blue() + 40;
                QVERIFY2(golden == (dot == page),
                    qPrintable(QStringLiteral("dot %1: %2").arg(dot).arg(colour.name())));
            }
            // The page shown is the selected one: its title, and only its, lies inside the window
            // (pages laid out before the pager had its width all stood at its left edge).
            for (int other = 1; other <= 4; ++other) {
                QQuickItem *title = w.anyItem(QStringLiteral("mapTitle%1").arg(other));
                const QPointF at = title->mapToScene(QPointF(title->width() / 2, 0));
                QVERIFY2((at.x() > 0 && at.x() < w.window->width()) == (other == page),
                    qPrintable(
                        QStringLiteral("page %1 shown, title %2 at %3").arg(page).arg(other).arg(at.x())));
            }
        }

        // Back on the menu face, the logo plays on.
        QVERIFY(w.tap(QStringLiteral("backButton")));
        QVERIFY(still());
        QQuickItem *logo = w.anyItem(QStringLiteral("menuLogo"));
        const auto logoShot = [&] {
            const QImage whole = realtime::grab(w.window);
            return whole.copy(realtime::areaOf(w.window, logo, whole));
        };
        const QImage logoBefore = logoShot();
        QTest::qWait(400);
        const double moved = difference(logoBefore, logoShot());
        QVERIFY2(moved > 0.002, qPrintable(QString::number(moved)));

        // The info panel opens over its backdrop and closes away.
        QVERIFY(w.tap(QStringLiteral("infoButton")));
        QVERIFY(still());
        shot = realtime::grab(w.window);
        QVERIFY(luma(shot, corner) < open * 0.4);
        QQuickItem *card = w.anyItem(QStringLiteral("creditCard"));
        const QRect cardArea = realtime::areaOf(w.window, card, shot);
        QVERIFY2(
            luma(shot, cardArea) > luma(shot, corner) * 2, qPrintable(QString::number(luma(shot, cardArea))));
        w.tapCorner();
        QVERIFY(still());
        QVERIFY(std::abs(luma(realtime::grab(w.window), corner) - open) < open * 0.2);
    }

    // The seal lies over the first display and opens by itself; the page it leaves behind is
    // drawn exactly like a page that never had a seal, with the first level open.
    void theSealOpensAndLeavesTheMapAsItIs()
    {
        PhoneWindow phone;
        const QByteArray page = "MapsTabView { objectName: 'page'; anchors.centerIn: parent; levelBundle: 1; "
                                "gameCenterManager: phone.matchState; languageManager: phone.languages }";
        QVERIFY(phone.show(page));
        QQuickItem *seal = phone.find(QStringLiteral("seal"));
        QVERIFY(seal->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!seal->isVisible(), 3000);
        QVERIFY(PhoneWindow::store().boolValue(QStringLiteral("firstShowMap")));
        const QImage opened = grab(phone, phone.find(QStringLiteral("page")));

        QVERIFY(phone.show(page));
        QVERIFY(!phone.find(QStringLiteral("seal"))->isVisible());
        const QImage neverSealed = grab(phone, phone.find(QStringLiteral("page")));
        QVERIFY2(difference(opened, neverSealed) < 0.001,
            qPrintable(QString::number(difference(opened, neverSealed))));

        // Button 1 shows the gold of the level to play, button 2 the grey of a locked one.
        QQuickItem *first = phone.find(QStringLiteral("levelButton1"));
        const QColor gold = colourAt(phone, first, QPointF(first->width() * 0.2, first->height() * 0.6));
        QVERIFY2(gold.red() > 150 && gold.green() > 90 && gold.blue() < 90, qPrintable(gold.name()));
        QQuickItem *second = phone.find(QStringLiteral("levelButton2"));
        const QColor grey = colourAt(phone, second, QPointF(second->width() * 0.2, second->height() * 0.6));
        QVERIFY2(grey.blue() >= grey.red() && grey.red() < 140, qPrintable(grey.name()));
    }

    // The card drifts down to its target and comes to rest on whole content: the banner gone
    // past the top edge, not cut by it, and the last button drawn inside the card; after the close
    // button the card is gone. Phones of both shapes: the drift's pace follows the screen.
    void theCreditsDriftThenCloseAway_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("390x844") << QSize(390, 844);
        QTest::newRow("375x667") << QSize(375, 667);
    }
    void theCreditsDriftThenCloseAway()
    {
        QFETCH(QSize, size);
        PhoneWindow phone(size);
        QVERIFY(phone.show(R"(
            property bool showCredits: true
            CreditView {
                objectName: 'credits'
                anchors.centerIn: parent
                languageManager: phone.languages
                isPresent: showCredits
                onIsPresentEdited: value => showCredits = value
            })"));
        QQuickItem *scroll = phone.find(QStringLiteral("creditScroll"));
        QTRY_VERIFY_WITH_TIMEOUT(scroll->property("autoScrolling").toBool(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!scroll->property("autoScrolling").toBool(), 8000);
        QVERIFY(realtime::waitUntilStill(phone.window->contentItem()).isEmpty());
        QCOMPARE(scroll->property("contentY").toDouble(), 300.0);
        QVERIFY(scroll->property("contentHeight").toDouble() - scroll->height() >= 300.0);
        const QRectF inside(0, 0, scroll->width(), scroll->height());
        const auto area = [&](const QString &name) {
            const QQuickItem *item = phone.find(name);
            return item->mapRectToItem(scroll, QRectF(0, 0, item->width(), item->height()));
        };
        QVERIFY(!area(QStringLiteral("creditLogo")).intersects(inside));
        QQuickItem *button = phone.find(QStringLiteral("profileButton_developerProfileLink"));
        QVERIFY(inside.contains(area(button->objectName())));

        // What is drawn: the top rows of the scroll area are the card's pale background, with
        // none of the banner's night blue; the last button's violet shows low in the card.
        const QImage shot = realtime::grab(phone.window);
        const double ratio = shot.devicePixelRatio();
        // (Clear of the picture's rounded corners and rim.)
        const QRect top
            = QRectF(scroll->mapToScene(QPointF(40, 3)) * ratio, QSizeF(scroll->width() - 80, 4) * ratio)
                  .toAlignedRect();
        for (int y = top.top(); y <= top.bottom(); ++y) {
            for (int x = top.left(); x <= top.right(); ++x)
                QVERIFY2(qGray(shot.pixel(x, y)) > 170, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
        const QPointF centre
            = button->mapToItem(scroll, QPointF(button->width() * 0.15, button->height() / 2));
        QVERIFY(centre.y() > scroll->height() * 2 / 3 && centre.y() < scroll->height());
        const QColor violet = colourAt(phone, scroll, centre);
        QVERIFY2(
            violet.blue() > 180 && violet.red() < 160 && violet.green() < 130, qPrintable(violet.name()));

        QQuickItem *card = phone.find(QStringLiteral("creditCard"));
        const QPointF middle(card->width() / 2, card->height() / 2);
        phone.tap(phone.find(QStringLiteral("closeButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!card->isVisible(), 2000);
        QCOMPARE(colourAt(phone, card, middle), QColor("#140b33"));
    }
};

VELLMOOR_QML_TEST_MAIN(MenuRealTimeTest)
#include "tst_menurealtime.moc"
