import QtQuick
import Qt5Compat.GraphicalEffects
import Vellmoor

// An outline of `strokeColor` about `strokeSize` wide around whatever is put inside. Every point
// within the stroke's reach of an opaque point of the content takes the stroke colour; the content
// itself is drawn in front. Without a stroke the content stands as it is, unpadded.
Item {
    id: root

    property real strokeSize: 0
    property color strokeColor: Colors.outline
    default property alias content: holder.data

    readonly property real padding: KitRules.strokePadding(strokeSize)
    readonly property bool outlined: padding > 0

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
        z: -1
        active: root.outlined
        sourceComponent: Item {
            ShaderEffectSource {
                id: copy
                anchors.fill: parent
                sourceItem: holder
                sourceRect: Qt.rect(-root.padding, -root.padding, holder.width + 2 * root.padding,
                                    holder.height + 2 * root.padding)
                visible: false
            }
            GaussianBlur {
                id: blurred
                anchors.fill: parent
                source: copy
                radius: root.strokeSize
                samples: Math.ceil(root.strokeSize) * 2 + 1
                transparentBorder: true
                visible: false
            }
            Rectangle {
                id: paint
                anchors.fill: parent
                color: root.strokeColor
                visible: false
            }
            // Every pixel the blur reached at all becomes fully opaque stroke colour.
            ThresholdMask {
                anchors.fill: parent
                source: paint
                maskSource: blurred
                threshold: 0.01
                spread: 0
            }
        }
    }
}
