import QtQuick
import Vellmoor

// White display-font text with a one-point black outline and one hard black shadow 3 points down:
// the level numbers and the sealed card's title. Placed by its letters alone, without the outline's
// padding, which the buttons' and the card's layout do not leave room for.
Item {
    id: root

    property string text
    property real size: 24

    implicitWidth: front.implicitWidth
    implicitHeight: front.implicitHeight

    // The shadow is the outlined shape again, in black.
    StrokeModifer {
        x: front.x
        y: front.y + 3
        padding: 0
        text: root.text
        font: front.font
        color: Colors.outline
    }
    StrokeModifer {
        id: front
        objectName: "labelText"
        anchors.centerIn: parent
        padding: 0
        text: root.text
        font.pixelSize: root.size
    }
}
