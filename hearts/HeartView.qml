import QtQuick
import Vellmoor

// The heart badge: a plaque with a heart and the unlimited mark. Hearts never run out, so it shows
// "∞" whatever the counter holds and never reads it. Holders add their own padding and taps.
Item {
    id: root

    implicitWidth: 100
    implicitHeight: 50

    // The plaque fills the badge with its proportions kept, so it may reach past the frame.
    Image {
        id: plaque
        readonly property real scale: implicitWidth > 0 && implicitHeight > 0
                                      ? Math.max(root.width / implicitWidth, root.height / implicitHeight) : 1
        anchors.centerIn: parent
        width: implicitWidth * scale
        height: implicitHeight * scale
        source: Assets.image("heartFrame")
        // Decoded at the height it is drawn (the picture is twice as wide as high); Qt multiplies
        // it by the screen's pixel ratio.
        sourceSize.height: Math.ceil(Math.max(root.height, root.width / 2))
    }
    // Its shadow, 4 points down: the plaque's outer rim is a rounded rectangle from (3, 3) to
    // (97, 47) of the picture's 100 by 50, with corners of 21.
    SoftShadow {
        readonly property real unit: plaque.width / 100
        z: -1
        x: plaque.x + 3 * unit
        y: plaque.y + 3 * unit + 4
        width: 94 * unit
        height: 44 * unit
        radius: 21 * unit
        blur: 1
        steps: 2
        color: Colors.badgeShadow
    }

    Row {
        anchors.centerIn: parent
        spacing: 8

        Item {
            width: 32 + 2
            height: 32
            anchors.verticalCenter: parent.verticalCenter
            Image {
                width: 32
                height: 32
                source: Assets.image("heartPic")
                sourceSize: Qt.size(32, 32)
                fillMode: Image.PreserveAspectFit
            }
        }

        Item {
            objectName: "unlimitedMark"
            readonly property alias text: mark.text
            anchors.verticalCenter: parent.verticalCenter
            width: mark.width
            height: mark.height + 5

            // A one-point black outline, then a hard black shadow three points down.
            StrokeModifer {
                x: mark.x
                y: mark.y + 3
                text: mark.text
                font: mark.font
                color: Colors.outline
            }
            StrokeModifer {
                id: mark
                y: 5
                text: "∞"
                font.pixelSize: 30
            }
        }
    }
}
