import QtQuick
import Qt5Compat.GraphicalEffects
import Vellmoor

// The 3-2-1 start countdown over a darkened screen. The steps come from `countDown`, which starts
// them when the number first shows.
Item {
    id: root

    property CountDown countDown

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    Item {
        id: number
        anchors.centerIn: parent
        width: digits.implicitWidth + 60
        height: digits.implicitHeight + 60
        scale: 0.1
        opacity: 0.0
        visible: root.countDown && root.countDown.counter >= 1

        Behavior on scale { id: scaleMotion; enabled: false; NumberAnimation { duration: 350; easing.type: Easing.InOutQuad } }
        Behavior on opacity { id: fadeMotion; enabled: false; NumberAnimation { duration: 350; easing.type: Easing.InOutQuad } }

        Text {
            id: digits
            anchors.centerIn: parent
            text: root.countDown ? root.countDown.counter : ""
            font.family: "Tricky Jimmy"
            font.pixelSize: 90
            color: "white"
            visible: false
        }
        LinearGradient {
            id: painted
            anchors.fill: digits
            source: digits
            start: Qt.point(0, 0)
            end: Qt.point(digits.width, 0)
            visible: false
            gradient: Gradient {
                GradientStop { position: 0.0; color: GameRules.colorFromHex("#B8DBFF") }
                GradientStop { position: 1.0; color: GameRules.colorFromHex("#FFD9CF") }
            }
        }
        DropShadow {
            anchors.fill: digits
            source: painted
            radius: 24
            samples: 49
            verticalOffset: 8
            color: "black"
        }
    }

    Connections {
        target: root.countDown
        function onStepped(counter, scale, opacity, animated) {
            scaleMotion.enabled = animated
            fadeMotion.enabled = animated
            number.scale = scale
            number.opacity = opacity
        }
    }
}
