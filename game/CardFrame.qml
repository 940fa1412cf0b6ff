import QtQuick
import Qt5Compat.GraphicalEffects
import Vellmoor

// The lavender card shared by the pause card and the result card: the backdrop picture, the
// gradient body with its shadow, the inner panel and its pattern. Content goes on top, centred.
Item {
    id: root

    default property alias content: contentLayer.data

    width: 271
    height: 258

    Image {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -100
        source: Assets.image("pauseMenuBackground")
        sourceSize: Qt.size(330 * 2, 500 * 2)
        width: 330
        height: 500
    }

    RectangularGlow {
        anchors.fill: body
        anchors.topMargin: 10
        anchors.bottomMargin: -10
        glowRadius: 16
        spread: 0.05
        cornerRadius: body.radius + glowRadius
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

    Image {
        anchors.centerIn: parent
        width: 240
        height: 240
        source: Assets.image("pausemenubackground1")
        sourceSize: Qt.size(480, 480)
    }

    Item {
        id: patternClip
        anchors.centerIn: parent
        width: 240
        height: 240
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: 240
                height: 240
                radius: 44
            }
        }
        Image {
            anchors.fill: parent
            source: Assets.image("pauseMenuPattern")
            sourceSize: Qt.size(480, 480)
            // Stands in for the overlay blend.
            opacity: 0.35
        }
    }

    Item {
        id: contentLayer
        anchors.fill: parent
    }
}
