import QtQuick
import Qt5Compat.GraphicalEffects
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
        // A fixed raster height keeps the picture's proportions without tying them to its own size.
        sourceSize.height: 200
        visible: false
    }
    DropShadow {
        anchors.fill: plaque
        source: plaque
        color: Qt.rgba(0, 0, 0, 0.25)
        radius: 1
        samples: 3
        verticalOffset: 4
        transparentBorder: true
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
                sourceSize: Qt.size(128, 128)
                fillMode: Image.PreserveAspectFit
            }
        }

        Item {
            objectName: "unlimitedMark"
            readonly property alias text: mark.text
            anchors.verticalCenter: parent.verticalCenter
            width: stroked.width
            height: stroked.height + 5

            // A one-point black outline, then a hard black shadow three points down.
            StrokeModifer {
                id: stroked
                y: 5
                strokeSize: 1
                strokeColor: "black"
                visible: false
                Text {
                    id: mark
                    text: "∞"
                    font.family: "OrvaniteRegular"
                    font.pixelSize: 30
                    color: "white"
                }
            }
            DropShadow {
                anchors.fill: stroked
                source: stroked
                color: "black"
                radius: 0
                samples: 1
                verticalOffset: 3
                transparentBorder: true
            }
        }
    }
}
