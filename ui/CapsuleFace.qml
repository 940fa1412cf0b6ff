import QtQuick
import Vellmoor

// A button face: an evenly filled capsule with a 3-point band of `innerShadowColor` inside its
// lower edge, a white gloss over its upper third, a 4-point black outline around it and a hard
// black shadow 4 points below. Plain rectangles only: the fill is the capsule lifted by 3 points
// over a capsule of the shadow colour, and the outline ring, drawn last, covers the 3 points the
// lifted fill reaches above the face. Pressed, a shade darkens the face inside its outline;
// unavailable, the face is greyed (its outline and shadow stay, so it still reads as a button).
Item {
    id: root

    property color fillColor
    property color innerShadowColor
    property bool pressed: false
    property bool available: true

    readonly property real radius: KitRules.cornerRadius(width, height, 50)
    readonly property real outline: 4

    // The shadow of outline and face together: the outlined shape, black, 4 points lower.
    Rectangle {
        x: -root.outline
        y: -root.outline + 4
        width: root.width + 2 * root.outline
        height: root.height + 2 * root.outline
        radius: root.radius + root.outline
        color: Colors.outline
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.available ? root.innerShadowColor : Colors.unavailableShadow
    }
    Rectangle {
        y: -3
        width: parent.width
        height: parent.height
        radius: root.radius
        color: root.available ? root.fillColor : Colors.unavailableFill
    }
    // Moonlight from above, as on the game's pictures: a gloss fading down the upper third,
    // kept clear of the rounded ends.
    Rectangle {
        x: root.radius * 0.35
        y: root.height * 0.05
        width: root.width - root.radius * 0.7
        height: root.height * 0.32
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Colors.glossTop }
            GradientStop { position: 1; color: Colors.glossBottom }
        }
    }
    PressShade {
        anchors.fill: parent
        radius: root.radius
        pressed: root.pressed
    }
    // The outline: a ring from the face's edge 4 points outwards.
    Rectangle {
        x: -root.outline
        y: -root.outline
        width: root.width + 2 * root.outline
        height: root.height + 2 * root.outline
        radius: root.radius + root.outline
        color: "transparent"
        border.width: root.outline
        border.color: Colors.outline
    }
}
