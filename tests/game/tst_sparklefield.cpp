// The sparkle field draws what Qt's Lottie player draws of the same animation at the same frame:
// each sparkle in its place, turned, and as bright; and it reads what it cannot play as incomplete.
#include "game/SparkleField.h"
#include "support/QmlWarnings.h"
#include "support/RealTimeScreen.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <limits>
#include <memory>
#include <numeric>

namespace {

// The light (the largest colour channel, against the black background both halves are drawn on)
// in each block of three by three pixels of `area`: edges smoothed a little differently or placed a
// third of a pixel apart land in the same block.
std::vector<int> brightness(const QImage &image, const QRect &area)
{
    std::vector<int> out;
    for (int top = area.top(); top + 2 <= area.bottom(); top += 3)
        for (int left = area.left(); left + 2 <= area.right(); left += 3) {
            int sum = 0;
            for (int y = top; y < top + 3; ++y)
                for (int x = left; x < left + 3; ++x) {
                    const QRgb p = image.pixel(x, y);
                    sum += std::max({ qRed(p), qGreen(p), qBlue(p) });
                }
            out.push_back(sum);
        }
    return out;
}

} // namespace

class SparkleFieldTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsWhatThePlayerDraws_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("frame");
        // Frames at which different sparkles shine; together they show all twelve.
        for (const QSize size : { QSize(390, 844), QSize(375, 667) })
            for (const int frame : { 31, 70, 180, 210, 305 })
                QTest::addRow("frame %d at %dx%d", frame, size.width(), size.height()) << size << frame;
    }

    // The player on the left half, the field on the right, both fitted into their halves. Block by
    // block the two may differ only in how edges are smoothed: what differs adds up to less than a
    // third of the light the player draws (a sparkle out of place, missing, or of another size or
    // brightness differs by much of its light, or twice that). The player gets the canvas's own
    // size and is scaled by contentsScale: it centres its canvas, unscaled, in whatever item it has.
    void drawsWhatThePlayerDraws()
    {
        QFETCH(QSize, screen);
        QFETCH(int, frame);
        const QByteArray qml = QStringLiteral(
            "import QtQuick\nimport Qt.labs.lottieqt\nimport Vellmoor\n"
            "Item {\n"
            "  width: %1; height: %2\n"
            "  readonly property real fit: Math.min(%1 / 2 / 390, %2 / 844)\n"
            "  LottieAnimation { objectName: 'player'; width: 390; height: 844; contentsScale: parent.fit\n"
            "    x: (%1 / 2 - 390 * parent.fit) / 2; y: (%2 - 844 * parent.fit) / 2\n"
            "    source: 'qrc:/animations/particles.json'; autoPlay: false\n"
            "    onStatusChanged: if (status === LottieAnimation.Ready) gotoAndStop(%3) }\n"
            "  SparkleField { objectName: 'field'; x: %1 / 2; width: %1 / 2; height: %2\n"
            "    animationName: 'particles'; frame: %3 }\n"
            "}")
                                   .arg(2 * screen.width())
                                   .arg(screen.height())
                                   .arg(frame)
                                   .toUtf8();
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQuickWindow window;
        window.resize(2 * screen.width(), screen.height());
        window.setColor(Qt::black);
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        root->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *field = root->findChild<SparkleField *>(QStringLiteral("field"));
        QVERIFY(field && field->complete());
        QCOMPARE(field->shapeCount(), 12);

        // The player renders its frames on a thread of its own, ahead of the one on show, and does
        // not always come to rest on the frame asked for: wait until its half shows light and stops
        // changing, then compare it with the field's frames next to the one asked for.
        const auto lightOf = [](const std::vector<int> &pixels) {
            return std::accumulate(pixels.begin(), pixels.end(), 0L);
        };
        QImage image;
        QVERIFY(realtime::waitFor(
            [&] {
                image = realtime::grab(&window);
                return lightOf(brightness(image, QRect(0, 0, image.width() / 2, image.height()))) > 0;
            },
            5000));
        image = realtime::grabWhenSteady(&window);
        QVERIFY2(!image.isNull(), "the player came to rest");
        const int half = image.width() / 2;
        const auto player = brightness(image, QRect(0, 0, half, image.height()));
        const long light = lightOf(player);
        QVERIFY(light > 0);
        long closest = std::numeric_limits<long>::max();
        int closestFrame = -1;
        for (int shown = frame - 6; shown <= frame + 6; ++shown) {
            field->setFrame(shown);
            const QImage fieldImage = window.grabWindow();
            const auto drawn = brightness(fieldImage, QRect(half, 0, half, fieldImage.height()));
            long difference = 0;
            for (std::size_t i = 0; i < player.size(); ++i)
                difference += std::abs(player[i] - drawn[i]);
            if (difference < closest) {
                closest = difference;
                closestFrame = shown;
            }
        }
        QVERIFY2(closest < light / 3,
            qPrintable(QStringLiteral("light %1, closest difference %2 at frame %3")
                           .arg(light)
                           .arg(closest)
                           .arg(closestFrame)));
    }

    void readsOnlyWhatItCanPlay()
    {
        SparkleField field;
        field.setAnimationName(QStringLiteral("particles"));
        QVERIFY(field.complete());
        QCOMPARE(field.frameCount(), 360);
        QCOMPARE(field.frameRate(), 30.0);

        // The logo turns whole groups and fills with gradients: not a field of sparkles.
        field.setAnimationName(QStringLiteral("logo2"));
        QVERIFY(!field.complete());
        field.setAnimationName(QStringLiteral("no such animation"));
        QVERIFY(!field.complete());
        QCOMPARE(field.shapeCount(), 0);
    }
};

VELLMOOR_QML_TEST_MAIN(SparkleFieldTest)
#include "tst_sparklefield.moc"
