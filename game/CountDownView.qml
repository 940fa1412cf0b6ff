import QtQuick
import Vellmoor

// The 3-2-1 start countdown over a darkened screen. The steps come from `countDown`, which starts
// them when the number first shows.
Item {
    id: root

    property CountDown countDown

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.5)
        // The darkened screen stands between the finger and everything under it.
        MouseArea {
            anchors.fill: parent
        }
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

        // The shape of the number, for its size; the copies below draw it.
        Text {
            id: digits
            anchors.centerIn: parent
            text: root.countDown ? root.countDown.counter : ""
            font.family: "Tricky Jimmy"
            font.pixelSize: 90
            visible: false
        }

        // Drawn once into a layer at its own size and scaled from there, as one picture: the copies
        // below are not redrawn while it grows and fades, and the shadow never shows through.
        layer.enabled: true
        layer.smooth: true

        // The soft black shadow, 8 points lower: faint copies of the number spread over a disc of
        // radius 12 around that point, which adds up to a blur as wide as the number's strokes need.
        Item {
            anchors.fill: digits
            anchors.topMargin: 8
            anchors.bottomMargin: -8
            Repeater {
                model: 25
                Text {
                    required property int index
                    // The centre, then three rings of eight, each turned against the last.
                    readonly property int ring: Math.ceil(index / 8)
                    readonly property real angle: (index % 8 + ring / 3) * Math.PI / 4
                    x: 4 * ring * Math.cos(angle)
                    y: 4 * ring * Math.sin(angle)
                    text: digits.text
                    font: digits.font
                    color: "black"
                    opacity: 0.07
                }
            }
        }

        // The number's glyphs filled with a gradient from the left edge to the right: narrow
        // upright strips of the number, each in its own colour along the gradient.
        Item {
            id: painted
            anchors.fill: digits
            readonly property real strip: 2
            readonly property color first: GameRules.colorFromHex("#B8DBFF")
            readonly property color last: GameRules.colorFromHex("#FFD9CF")
            Repeater {
                model: Math.ceil(painted.width / painted.strip)
                Item {
                    required property int index
                    readonly property real share: painted.width > 0 ? (index + 0.5) * painted.strip / painted.width : 0
                    x: index * painted.strip
                    width: painted.strip
                    height: painted.height
                    clip: true
                    Text {
                        x: -parent.x
                        text: digits.text
                        font: digits.font
                        color: Qt.rgba(painted.first.r + (painted.last.r - painted.first.r) * parent.share,
                                       painted.first.g + (painted.last.g - painted.first.g) * parent.share,
                                       painted.first.b + (painted.last.b - painted.first.b) * parent.share, 1)
                    }
                }
            }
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
