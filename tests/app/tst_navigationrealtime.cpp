// The root navigation in a window, in real time: every change of screen closes the leaving screen
// in an iris over the screen that comes, which is in place and takes touches at once; the leaving
// screen goes as soon as its picture is taken, and what is drawn in the middle of the iris is that
// picture inside the circle and the new screen around it.
#include "game/RealTimeNavigation.h"
#include "navigation/Destination.h"
#include "support/QmlWarnings.h"

#include <QPointer>
#include <QQuickItem>

namespace {

// A menu of one plain colour stands at the bottom of the stack, so its picture is easy to tell
// from a game screen.
const QColor menuColour(0x20, 0xc0, 0x40);

struct Window : RealTimeNavigation
{
    Window()
        : RealTimeNavigation(QSize(390, 844), "Rectangle { objectName: \"menu\"; color: \"#20c040\" }")
    { }

    // The iris closing now, or nullptr.
    QQuickItem *iris() const
    {
        const QVariantList closing = stack->property("closing").toList();
        return closing.isEmpty() ? nullptr : closing.first().value<QQuickItem *>();
    }
    bool settle()
    {
        return realtime::waitFor([&] { return !busy(); }, 3000);
    }
    // Runs the deletions the event loop would run next.
    static void flushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

bool isMenuColour(QRgb pixel)
{
    return qAbs(qRed(pixel) - menuColour.red()) < 12 && qAbs(qGreen(pixel) - menuColour.green()) < 12
        && qAbs(qBlue(pixel) - menuColour.blue()) < 12;
}

} // namespace

class NavigationRealTimeTest : public QObject
{
    Q_OBJECT

private slots:
    // A push: the game screen is on top, shown and taking touches at once; the menu takes none,
    // closes in the middle of the screen as a picture, and is then hidden under the game.
    void aPushClosesTheMenuOverTheGame()
    {
        Window w;
        QVERIFY2(w.stack && w.exposed, qPrintable(w.errors));
        QPointer<QQuickItem> menu = w.top();
        Navigation::openLevel(w.manager, 1);
        QQuickItem *game = w.top();
        QVERIFY(game != menu);
        QVERIFY(w.busy());
        QVERIFY(game->isVisible() && game->isEnabled());
        QVERIFY(!menu->isEnabled());

        // Half closed: the menu's picture in the middle, the game screen at the edges.
        QVERIFY(realtime::waitFor([&] {
            QQuickItem *iris = w.iris();
            return iris && iris->property("progress").toDouble() < 0.6;
        }));
        QVERIFY(!menu->isVisible()); // its picture closes, not the menu
        const QImage halfway = w.window.grabWindow();
        const double ratio = halfway.width() / double(w.window.width());
        QVERIFY(isMenuColour(halfway.pixel(QPoint(195, 422) * ratio)));
        QVERIFY(!isMenuColour(halfway.pixel(QPoint(8, 8) * ratio)));

        QVERIFY(w.settle());
        QVERIFY(menu && !menu->isVisible());
        QVERIFY(menu->isEnabled());
        QCOMPARE(menu->parentItem(), w.stack.get());
        QVERIFY(!isMenuColour(realtime::grab(&w.window).pixel(QPoint(195, 422) * ratio)));
    }

    // The next level in place of a game, then home: each leaving game screen is destroyed once its
    // picture is taken, well before its iris has closed; the menu is back at once.
    void closedScreensGoBeforeTheirIrisCloses()
    {
        Window w;
        QVERIFY2(w.stack && w.exposed, qPrintable(w.errors));
        QPointer<QQuickItem> menu = w.top();
        Navigation::openLevel(w.manager, 1);
        QVERIFY(w.settle());
        QPointer<QQuickItem> first = w.top();

        Navigation::replaceTop(w.manager, PathEntry::levelGame(GameLevel::level1_2));
        QPointer<QQuickItem> second = w.top();
        QVERIFY(second != first);
        QVERIFY(realtime::waitFor([&] {
            Window::flushDeletions();
            return !first;
        }));
        QVERIFY(w.busy());
        QVERIFY(w.settle());

        w.manager.goHome();
        QCOMPARE(w.top(), menu.data());
        QVERIFY(menu->isVisible() && menu->isEnabled());
        QVERIFY(realtime::waitFor([&] {
            Window::flushDeletions();
            return !second;
        }));
        QVERIFY(w.settle());
        QCOMPARE(w.stack->property("depth").toInt(), 1);
        QVERIFY(isMenuColour(realtime::grab(&w.window).pixel(20, 20)));
    }

    // Home before the menu's picture was even taken: the menu comes back at once, and nothing is
    // left closing.
    void aScreenShownAgainAtOnceComesBack()
    {
        Window w;
        QVERIFY2(w.stack && w.exposed, qPrintable(w.errors));
        QPointer<QQuickItem> menu = w.top();
        Navigation::openLevel(w.manager, 1);
        QPointer<QQuickItem> game = w.top();
        w.manager.goHome();
        QCOMPARE(menu->parentItem(), w.stack.get());
        QVERIFY(menu->isVisible() && menu->isEnabled());
        QVERIFY(w.settle());
        Window::flushDeletions();
        QVERIFY(!game);
        QVERIFY(isMenuColour(realtime::grab(&w.window).pixel(195, 422)));
    }
};

VELLMOOR_QML_TEST_MAIN(NavigationRealTimeTest)
#include "tst_navigationrealtime.moc"
