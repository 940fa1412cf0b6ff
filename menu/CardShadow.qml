import QtQuick
import Vellmoor

// A soft shadow of a rounded rectangle the size of this item, drawn as a stack of faint rounded
// rectangles that grow from `blur` inside the edge to `blur` outside it. Put it behind the shape
// that casts it and move it by the shadow's offset.
Item {
    id: root

    property real radius: 0
    property real blur: 8
    property color color: Qt.rgba(0, 0, 0, 0.45)

    readonly property int layers: Math.max(1, Math.round(2 * blur))
    // Each layer's opacity, so that where all layers overlap the shadow has the colour's alpha.
    readonly property real layerAlpha: 1 - Math.pow(1 - color.a, 1 / layers)

    Repeater {
        model: root.layers
        Rectangle {
            required property int index
            readonly property real grow: -root.blur + (index + 0.5) * 2 * root.blur / root.layers
            x: -grow
            y: -grow
            width: root.width + 2 * grow
            height: root.height + 2 * grow
            radius: Math.max(0, root.radius + grow)
            color: Qt.rgba(root.color.r, root.color.g, root.color.b, root.layerAlpha)
        }
    }
}
