import QtQuick
import Vellmoor

// White display-font text with a one-point black outline and one hard black shadow 3 points down:
// the level numbers and the sealed card's title. Plain text items, so it costs no layer or shader.
Item {
    id: root

    property string text
    property real size: 24

    implicitWidth: front.implicitWidth
    implicitHeight: front.implicitHeight

    // The shadow is the outlined shape again, in black.
    Text {
        x: front.x
        y: front.y + 3
        text: root.text
        font: front.font
        color: Colors.outline
        style: Text.Outline
        styleColor: Colors.outline
    }
    Text {
        id: front
        objectName: "labelText"
        anchors.centerIn: parent
        text: root.text
        font.family: "OrvaniteRegular"
        font.pixelSize: root.size
        color: Colors.letters
        style: Text.Outline
        styleColor: Colors.outline
    }
}
