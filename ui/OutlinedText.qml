import QtQuick
import Qt5Compat.GraphicalEffects
import Vellmoor

// White display-font text with a one-point black outline and two hard shadows: black 3 points down,
// then the whole of it again in `secondShadowColor` 4 points down.
Item {
    id: root

    property string text
    property real size: 24
    property color secondShadowColor: Colors.named("ShadowColor")
    property int alignment: Text.AlignHCenter

    implicitWidth: stroked.implicitWidth
    implicitHeight: stroked.implicitHeight

    ShaderEffectSource {
        id: shape
        sourceItem: stroked
        visible: false
        width: stroked.width
        height: stroked.height
    }
    Repeater {
        // The second shadow falls from the text and from the first shadow alike.
        model: [{ "dy": 7, "tint": root.secondShadowColor }, { "dy": 4, "tint": root.secondShadowColor },
                { "dy": 3, "tint": Colors.outline }]
        ColorOverlay {
            required property var modelData
            x: stroked.x
            y: stroked.y + modelData.dy
            width: stroked.width
            height: stroked.height
            source: shape
            color: modelData.tint
        }
    }
    StrokeModifer {
        id: stroked
        anchors.centerIn: parent
        strokeSize: 1
        strokeColor: Colors.outline
        Text {
            text: root.text
            font.family: "OrvaniteRegular"
            font.pixelSize: root.size
            color: Colors.letters
            horizontalAlignment: root.alignment
        }
    }
}
