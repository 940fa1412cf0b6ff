// What the game screen's small displays draw, read from the pixels of an offscreen window: the
// turn-time bar's capsule (colour, length, lit upper edge) and the countdown's number (its
// gradient from light blue to light pink and its shadow). Both are plain items, so the software
// renderer that offscreen windows use draws them as a GL window would.
#include "game/CountDown.h"
#include "support/QmlWarnings.h"
#include "support/RealTimeScreen.h"
#include "ui/Fonts.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

struct Shown
{
    std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
    std::unique_ptr<QQuickWindow> window;

    QImage grab() { return realtime::grabWhenSteady(window.get()); }
};

// A 390-point-wide window over white, holding `item` (QML text of one item) at (0, 0).
std::unique_ptr<Shown> show(const QByteArray &item, int height, QObject *countDown = nullptr)
{
    auto shown = std::make_unique<Shown>();
    shown->engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(shown->engine.get());
    component.setData("import QtQuick\nimport Vellmoor\nWindow {\n  id: window\n  width: 390; height: "
            + QByteArray::number(height) + "\n  color: \"white\"\n  property QtObject countDown\n  " + item
            + "\n}",
        QUrl(QStringLiteral("qrc:/displays-test.qml")));
    QVariantMap initial;
    initial.insert(QStringLiteral("countDown"), QVariant::fromValue(countDown));
    shown->window.reset(qobject_cast<QQuickWindow *>(component.createWithInitialProperties(initial)));
    if (!shown->window) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    shown->window->show();
    if (!QTest::qWaitForWindowExposed(shown->window.get()))
        return nullptr;
    return shown;
}

enum class Look { black, red, blue };

Look lookOf(QRgb pixel)
{
    const int r = qRed(pixel), b = qBlue(pixel);
    if (r < 40 && qGreen(pixel) < 40 && b < 40)
        return Look::black;
    return r > b ? Look::red : Look::blue;
}

int luma(QRgb pixel)
{
    return qGray(pixel);
}

} // namespace

Q_DECLARE_METATYPE(Look)

class GameDisplaysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerApplicationFonts(); }

    // The bar is 25 high; its track runs from 18 to 372 and the capsule (16 high, centred) from 22
    // to 18 + 354 × remaining ÷ 15, rounded ends included.
    void timeBarShowsTheTurnInItsSidesColour_data()
    {
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<int>("lastFilledX");
        QTest::addColumn<Look>("look");
        QTest::newRow("red, full") << 1 << 15 << 372 << Look::red;
        QTest::newRow("blue, full") << 2 << 15 << 372 << Look::blue;
        QTest::newRow("blue, 7 of 15") << 2 << 7 << 183 << Look::blue;
        QTest::newRow("red, 1 of 15") << 1 << 1 << 41 << Look::red;
        QTest::newRow("no side: track only") << 0 << 15 << 0 << Look::black;
        QTest::newRow("time up: track only") << 1 << 0 << 0 << Look::black;
    }
    void timeBarShowsTheTurnInItsSidesColour()
    {
        QFETCH(int, fill);
        QFETCH(int, remaining);
        QFETCH(int, lastFilledX);
        QFETCH(Look, look);
        const auto shown = show("TimeBarView { width: 390; height: 25; totalTime: 15; fill: "
                + QByteArray::number(fill) + "; remainingTime: " + QByteArray::number(remaining) + " }",
            25);
        QVERIFY(shown);
        const QImage image = shown->grab();
        QVERIFY2(!image.isNull(), "the window came to rest");
        const int middle = 12;
        // Outside the track the window's white shows; the track's ends are black.
        QCOMPARE(luma(image.pixel(8, middle)), 255);
        QCOMPARE(lookOf(image.pixel(20, middle)), Look::black);
        for (int x = 26; x <= 370; x += 4) {
            // Within 5 points of the capsule's end its rounded end meets the black track.
            const Look expected = x <= lastFilledX - 5 ? look
                : x >= lastFilledX + 1                 ? Look::black
                                                       : lookOf(image.pixel(x, middle));
            QVERIFY2(
                lookOf(image.pixel(x, middle)) == expected, qPrintable(QStringLiteral("at x = %1").arg(x)));
        }
        if (look != Look::black) {
            // Lit along its upper edge: the capsule's second row is lighter than its middle.
            const int x = std::min(60, lastFilledX - 8);
            QVERIFY2(luma(image.pixel(x, 6)) > luma(image.pixel(x, middle)) + 15,
                qPrintable(QStringLiteral("%1 against %2")
                               .arg(luma(image.pixel(x, 6)))
                               .arg(luma(image.pixel(x, middle)))));
        }
    }

    void countdownNumberRunsFromBlueToPinkOverItsShadow()
    {
        CountDown countDown;
        const auto shown
            = show("CountDownView { anchors.fill: parent; countDown: window.countDown }", 400, &countDown);
        QVERIFY(shown);
        emit countDown.stepped(3, 1.0, 1.0, false);
        const QImage image = shown->grab();
        QVERIFY2(!image.isNull(), "the window came to rest");
        // The glyph's light pixels: over the half-black backdrop only the number is this light.
        int left = image.width(), right = -1, lowestLight = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (luma(image.pixel(x, y)) > 160) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    lowestLight = std::max(lowestLight, y);
                }
        QVERIFY2(right - left > 20, "the number is drawn");
        auto blueOverRed = [&](int from, int to) {
            long sum = 0, count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = from; x <= to; ++x)
                    if (const QRgb pixel = image.pixel(x, y); luma(pixel) > 160) {
                        sum += qBlue(pixel) - qRed(pixel);
                        ++count;
                    }
            return count ? double(sum) / double(count) : 0.0;
        };
        const int fifth = (right - left) / 5;
        QVERIFY2(blueOverRed(left, left + fifth) > 25, "light blue on the left");
        QVERIFY2(blueOverRed(right - fifth, right) < -15, "light pink on the right");
        // The shadow falls below the number: darker than the half-black backdrop (128 over white).
        bool shadowBelow = false;
        for (int y = lowestLight + 3; y < lowestLight + 12 && !shadowBelow; ++y)
            for (int x = left; x <= right && !shadowBelow; ++x)
                shadowBelow = luma(image.pixel(x, y)) < 115;
        QVERIFY2(shadowBelow, "a shadow under the number");
    }
};

VELLMOOR_QML_TEST_MAIN(GameDisplaysTest)
#include "tst_gamedisplays.moc"
