import QtQuick
import Vellmoor

// A soft shadow of a rounded rectangle, as translucent rounded rectangles stacked from `blur`
// inside its edge to `blur` outside it: where they all overlap the shadow reaches `color`'s alpha,
// and it fades over twice `blur` across the edge. Fill it to the shape it shades (then move it).
Item {
    id: root

    property real radius: 0
    property real blur: 8
    property color color: Colors.cardShadow
    property int steps: 8

    Repeater {
        model: root.steps
        Rectangle {
            required property int index
            readonly property real grow: root.blur * (2 * (index + 0.5) / root.steps - 1)
            x: -grow
            y: -grow
            width: Math.max(0, root.width + 2 * grow)
            height: Math.max(0, root.height + 2 * grow)
            radius: Math.max(0, root.radius + grow)
            color: root.color
            // Each layer at its share of the colour's own alpha.
            opacity: root.color.a > 0 ? KitRules.layerAlpha(root.color.a, root.steps) / root.color.a : 0
        }
    }
}
