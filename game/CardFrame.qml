import QtQuick
import Vellmoor

// The lavender card shared by the pause card and the result card: the backdrop picture, the
// gradient body with its shadow, the inner panel and its pattern. Content goes on top, centred.
Item {
    id: root

    default property alias content: contentLayer.data

    width: 271
    height: 258

    DrawnImage {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -100
        picture: Assets.image("pauseMenuBackground")
        width: 330
        height: 500
    }

    // The card's soft shadow, 10 points lower: darkest under the card and gone 16 points out.
    SoftShadow {
        anchors.fill: body
        anchors.margins: -8
        anchors.topMargin: 10 - 8
        anchors.bottomMargin: -10 - 8
        radius: body.radius + 8
        blur: 8
        color: Qt.rgba(0, 0, 0, 0.45)
    }

    // The card itself takes taps, so they do not reach the dimming behind it.
    MouseArea {
        anchors.fill: body
    }

    Rectangle {
        id: body
        anchors.centerIn: parent
        width: 271
        height: 258
        radius: 46
        gradient: Gradient {
            // From the top-right corner to the bottom-left, as a vertical run: the shades of the two
            // corners are what the eye reads.
            GradientStop { position: 0.0; color: Colors.cardTop }
            GradientStop { position: 1.0; color: Colors.cardBottom }
        }
    }

    DrawnImage {
        anchors.centerIn: parent
        width: 240
        height: 240
        picture: Assets.image("pausemenubackground1")
    }

    // The pattern picture stays inside the panel's rounded corners by itself.
    DrawnImage {
        anchors.centerIn: parent
        width: 240
        height: 240
        picture: Assets.image("pauseMenuPattern")
        // Stands in for the overlay blend.
        opacity: 0.35
    }

    Item {
        id: contentLayer
        anchors.fill: parent
    }
}
