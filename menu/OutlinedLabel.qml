import QtQuick
import Vellmoor

// White display-font text with a one-point black outline and one hard black shadow 3 points down:
// the level numbers and the sealed card's title.
Item {
    id: root

    property string text
    property real size: 24

    implicitWidth: stroked.implicitWidth
    implicitHeight: stroked.implicitHeight

    // The shadow is the outlined shape again, in black.
    Text {
        x: stroked.x + stroked.padding
        y: stroked.y + stroked.padding + 3
        text: root.text
        font.family: "OrvaniteRegular"
        font.pixelSize: root.size
        color: Colors.outline
        style: Text.Outline
        styleColor: Colors.outline
    }
    StrokeModifer {
        id: stroked
        anchors.centerIn: parent
        strokeSize: 1
        strokeColor: Colors.outline
        Text {
            objectName: "labelText"
            text: root.text
            font.family: "OrvaniteRegular"
            font.pixelSize: root.size
            color: Colors.letters
        }
    }
}
