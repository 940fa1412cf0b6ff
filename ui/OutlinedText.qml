import QtQuick
import Vellmoor

// White display-font text with a one-point black outline and two hard shadows: black 3 points down,
// then the whole of it again in `secondShadowColor` 4 points down. Drawn as plain text items (each
// shadow is the outlined text again in one colour), so no effect layer or shader is needed. The
// text is always plain: what a caller passes (a player's name too) is never read as markup.
Item {
    id: root

    property string text
    property real size: 24
    property color secondShadowColor: Colors.named("ShadowColor")
    property color color: Colors.letters
    property int alignment: Text.AlignHCenter
    // When above 0, the lines wrap at word breaks to stay within this width, outline included.
    property real wrapWidth: 0

    readonly property real padding: KitRules.strokePadding(1)
    readonly property bool wraps: wrapWidth > 0
    readonly property real lineWidth: wraps ? wrapWidth - 2 * padding : face.implicitWidth

    implicitWidth: wraps ? wrapWidth : face.implicitWidth + 2 * padding
    implicitHeight: face.implicitHeight + 2 * padding

    Repeater {
        // The second shadow falls from the text and from the first shadow alike.
        model: [{ "dy": 7, "tint": root.secondShadowColor }, { "dy": 4, "tint": root.secondShadowColor },
                { "dy": 3, "tint": Colors.outline }]
        Text {
            required property var modelData
            x: face.x
            y: face.y + modelData.dy
            width: face.width
            wrapMode: face.wrapMode
            text: root.text
            textFormat: Text.PlainText
            font: face.font
            horizontalAlignment: root.alignment
            color: modelData.tint
            style: Text.Outline
            styleColor: modelData.tint
        }
    }
    Text {
        id: face
        x: root.padding
        y: root.padding
        width: root.lineWidth
        wrapMode: root.wraps ? Text.WordWrap : Text.NoWrap
        text: root.text
        // Labels may carry names from other players: drawn as they are, never as markup.
        textFormat: Text.PlainText
        font.family: "OrvaniteRegular"
        font.pixelSize: root.size
        horizontalAlignment: root.alignment
        color: root.color
        style: Text.Outline
        styleColor: Colors.outline
    }
}
