// Renders the heart badge and the hearts pop-up as a 390 by 844 phone screen shows them and writes
// one PNG per scene, so the views can be looked at without a display.
#include "tools/shots/ShotDriver.h"

namespace {

// A night-sky screen with the badge where the menu's top bar puts it; `overlay` goes on top.
QByteArray scene(QSize size, const QByteArray &overlay)
{
    return R"(
import QtQuick
import QtQuick.Window
import Vellmoor
Window {
    width: )" + QByteArray::number(size.width())
        + "\n    height: " + QByteArray::number(size.height()) + R"(
    visible: true
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#2b1b66" }
            GradientStop { position: 1; color: "#0b0620" }
        }
    }
    HeartView {
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 70
    }
)" + overlay
        + "\n}\n";
}

const QByteArray popUp = R"(
    Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.8) }
    HeartStatusView {
        anchors.fill: parent
        anchors.bottomMargin: 100
        isPresent: true
    }
)";

} // namespace

int main(int argc, char *argv[])
{
    shots::Driver driver(argc, argv,
        { .defaultDir = QStringLiteral(VELLMOOR_SHOTS_DIR),
            .languages = { QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("zh-Hans") },
            .sizes = { QSize(390, 844) } });
    QQuickWindow *shown = nullptr;
    const auto show = [&](const QByteArray &overlay) {
        return [&, overlay](const shots::Pass &pass) { return shown = driver.show(scene(pass.size, overlay)); };
    };
    // The close-ups frame what is shot just before them.
    const auto again = [&](const shots::Pass &) { return shown; };
    return driver.run({
        { "badge", show({}), shots::loading, {}, false },
        { "badge-closeup", again, 0, QRectF(250, 50, 140, 90), false },
        { "popup-%language", show(popUp), shots::loading },
        { "popup-%language-closeup", again, 0, QRectF(40, 220, 310, 280) },
    });
}
