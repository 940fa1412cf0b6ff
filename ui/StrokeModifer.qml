import QtQuick
import Vellmoor

// An outline of `strokeColor` about `strokeSize` wide around whatever is put inside. Every point
// within the stroke's reach of an opaque point of the content takes the stroke colour; the content
// itself is drawn in front. Without a stroke the content stands as it is, unpadded.
// The outline is one shader compiled with the application (ui/shaders/outline.frag); text that
// only needs a one-point outline is cheaper as a Text with `style: Text.Outline` (see OutlinedText).
Item {
    id: root

    property real strokeSize: 0
    property color strokeColor: Colors.outline
    default property alias content: holder.data

    readonly property real padding: KitRules.strokePadding(strokeSize)
    readonly property bool outlined: padding > 0
    // Qt Quick's software renderer draws no shader: there the content stands without its outline.
    readonly property bool drawn: outlined && GraphicsInfo.api !== GraphicsInfo.Software

    implicitWidth: holder.width + 2 * padding
    implicitHeight: holder.height + 2 * padding

    Item {
        id: holder
        x: root.padding
        y: root.padding
        width: childrenRect.width
        height: childrenRect.height
    }

    Loader {
        anchors.fill: parent
        active: root.drawn
        sourceComponent: ShaderEffect {
            readonly property var source: ShaderEffectSource {
                sourceItem: holder
                hideSource: true
                sourceRect: Qt.rect(-root.padding, -root.padding, holder.width + 2 * root.padding,
                                    holder.height + 2 * root.padding)
            }
            readonly property color strokeColor: root.strokeColor
            readonly property size reach: Qt.size(root.strokeSize / Math.max(1, width),
                                                  root.strokeSize / Math.max(1, height))
            fragmentShader: "qrc:/ui/shaders/outline.frag.qsb"
        }
    }
}
