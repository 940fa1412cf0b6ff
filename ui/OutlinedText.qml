import QtQuick
import Vellmoor

// White display-font text with a one-point black outline and two hard shadows: black 3 points down,
// then the whole of it again in `secondShadowColor` 4 points down. Each shadow is the outlined text
// again in one colour, so no effect layer or shader is needed.
Item {
    id: root

    property string text
    property real size: 24
    property color secondShadowColor: Colors.named("ShadowColor")
    property color color: Colors.letters
    property int alignment: Text.AlignHCenter
    // When above 0, the lines wrap at word breaks to stay within this width, outline included.
    property real wrapWidth: 0

    readonly property bool wraps: wrapWidth > 0
    // Room the outline takes on each side of the letters.
    readonly property real padding: face.padding

    implicitWidth: wraps ? wrapWidth : face.implicitWidth
    implicitHeight: face.implicitHeight

    Repeater {
        // The second shadow falls from the text and from the first shadow alike.
        model: [{ "dy": 7, "tint": root.secondShadowColor }, { "dy": 4, "tint": root.secondShadowColor },
                { "dy": 3, "tint": Colors.outline }]
        StrokeModifer {
            required property var modelData
            y: modelData.dy
            width: face.width
            wrapMode: face.wrapMode
            text: root.text
            font: face.font
            horizontalAlignment: root.alignment
            color: modelData.tint
            strokeColor: modelData.tint
        }
    }
    StrokeModifer {
        id: face
        width: root.wraps ? root.wrapWidth : implicitWidth
        wrapMode: root.wraps ? Text.WordWrap : Text.NoWrap
        text: root.text
        font.pixelSize: root.size
        horizontalAlignment: root.alignment
        color: root.color
    }
}
