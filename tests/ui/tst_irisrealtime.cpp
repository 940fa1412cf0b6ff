// The iris in Qt Quick's software renderer, with its real animation in real time: mid-way the
// content shows inside the circle (in its own place) and not outside it, with a soft rim between;
// once still it is drawn whole or not at all, and the picture the moving circle was painted from
// is gone.

#include "support/QmlWarnings.h"
#include "support/RealTimeScreen.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

const QColor backdrop(0, 0, 255);
const QColor leftHalf(255, 0, 0);
const QColor rightHalf(0, 255, 0);
constexpr double blur = 10;

// The content is two coloured halves, so a picture drawn out of place shows.
const QByteArray scene = R"(
import QtQuick
import Vellmoor
Window {
    width: 240; height: 320; visible: true; color: "#0000ff"
    IrisTransition {
        objectName: "iris"
        anchors.fill: parent
        shown: false
        duration: 1600
        easingType: Easing.Linear
        blurRadius: 10
        Rectangle { width: parent.width / 2; height: parent.height; color: "#ff0000" }
        Rectangle { x: parent.width / 2; width: parent.width / 2; height: parent.height; color: "#00ff00" }
    }
}
)";

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8
        && std::abs(a.blue() - b.blue()) <= 8;
}

QColor contentAt(int x, int width)
{
    return x < width / 2 ? leftHalf : rightHalf;
}

int painters(QQuickItem *root)
{
    int found = root->inherits("IrisPainter") ? 1 : 0;
    for (QQuickItem *child : root->childItems())
        found += painters(child);
    return found;
}

// Every sampled pixel of `image` against the circle of `radius` (in pixels) around the centre:
// well inside it the content, well outside the backdrop, and nearly all along the rim something of
// both (a hard edge mixes them only within a pixel or so).
QString checkCircle(const QImage &image, double radius, double slack)
{
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    int rim = 0;
    int rimMixed = 0;
    for (int y = 2; y < image.height(); y += 6) {
        for (int x = 2; x < image.width(); x += 6) {
            const double distance = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
            const QColor seen = image.pixelColor(x, y);
            const QColor content = contentAt(x, image.width());
            if (distance < radius - blur - slack && !near(seen, content))
                return QStringLiteral("(%1,%2) inside the circle of %3 is %4")
                    .arg(x)
                    .arg(y)
                    .arg(radius)
                    .arg(seen.name());
            if (distance > radius + blur + slack && !near(seen, backdrop))
                return QStringLiteral("(%1,%2) outside the circle of %3 is %4")
                    .arg(x)
                    .arg(y)
                    .arg(radius)
                    .arg(seen.name());
            if (std::abs(distance - radius) < blur * 0.4) {
                ++rim;
                rimMixed += !near(seen, content) && !near(seen, backdrop);
            }
        }
    }
    if (rim == 0 || rimMixed < rim * 0.8)
        return QStringLiteral("%1 of %2 points on the rim of the circle of %3 are soft")
            .arg(rimMixed)
            .arg(rim)
            .arg(radius);
    return {};
}

QString checkWhole(const QImage &image, const std::function<QColor(int)> &expected)
{
    for (int y = 1; y < image.height(); y += 5) {
        for (int x = 1; x < image.width(); x += 5) {
            if (!near(image.pixelColor(x, y), expected(x)))
                return QStringLiteral("(%1,%2) is %3").arg(x).arg(y).arg(image.pixelColor(x, y).name());
        }
    }
    return {};
}

} // namespace

class IrisRealTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void opensAndClosesThroughTheCircle()
    {
        realtime::RealClock clock;
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.loadData(scene);
        QVERIFY(!engine.rootObjects().isEmpty());
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
        const QList<QQuickItem *> items = window->contentItem()->childItems();
        QCOMPARE(items.size(), 1);
        QQuickItem *iris = items.constFirst();
        const int width = window->width();
        const std::function<QColor(int)> backdropOnly = [](int) { return backdrop; };
        const std::function<QColor(int)> contentOnly = [width](int x) { return contentAt(x, width); };
        QCOMPARE(checkWhole(realtime::grab(window), backdropOnly), QString());

        for (const bool shown : { true, false }) {
            iris->setProperty("shown", shown);
            // Mid-way, with the circle well away from both ends; the window is grabbed between two
            // readings of the radius, so the circle drawn lies between them.
            QVERIFY(realtime::waitFor([&] {
                const double progress = iris->property("progress").toDouble();
                return progress > 0.35 && progress < 0.65;
            }));
            const double before = iris->property("radius").toDouble();
            const QImage image = window->grabWindow();
            const double after = iris->property("radius").toDouble();
            QVERIFY2(image.width() == width, "the checks assume one pixel a point");
            QCOMPARE(checkCircle(image, (before + after) / 2, std::abs(after - before) / 2 + 2), QString());
            QCOMPARE(painters(iris), 1);

            QCOMPARE(realtime::waitUntilStill(iris), QStringList());
            QCOMPARE(checkWhole(realtime::grab(window), shown ? contentOnly : backdropOnly), QString());
            QCOMPARE(iris->isVisible(), shown);
            QCOMPARE(painters(iris), 0);
        }
    }
};

VELLMOOR_QML_TEST_MAIN(IrisRealTimeTest)
#include "tst_irisrealtime.moc"
