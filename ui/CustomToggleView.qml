import QtQuick
import Vellmoor

// The settings switch: the caller's label, then a capsule track whose knob slides 24 points
// between off (left) and on (right). Label and track are one control: a tap on either toggles it.
// Given more width than both need, the label slot takes what the track leaves, so a caller can
// lay its label out across it and the track keeps the right edge.
Item {
    id: root

    property alias checked: logic.checked
    default property alias label: labelSlot.data
    readonly property alias track: track
    readonly property alias knob: knob
    property real spacing: 8
    signal toggled(bool checked)

    implicitWidth: labelSlot.childrenRect.width + spacing + track.width
    implicitHeight: Math.max(labelSlot.childrenRect.height, track.height)

    ToggleSwitch {
        id: logic
        onToggled: (value) => root.toggled(value)
    }

    Item {
        id: labelSlot
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - track.width - root.spacing)
        height: root.height
    }

    Rectangle {
        id: track
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: logic.trackWidth
        height: logic.trackHeight
        radius: height / 2
        color: Colors.switchTrack

        Rectangle {
            id: knob
            width: logic.knobSize
            height: logic.knobSize
            radius: width / 2
            y: (track.height - height) / 2
            x: (track.width - width) / 2 + logic.knobOffset
            color: logic.checked ? Colors.mint : Colors.switchKnobOff
            border.width: 1.5
            border.color: Colors.outline

            // A critically damped slide: no overshoot.
            Behavior on x { NumberAnimation { duration: 500; easing.type: Easing.OutQuart } }
            Behavior on color { ColorAnimation { duration: 500; easing.type: Easing.OutQuart } }
        }
    }

    TapHandler {
        gesturePolicy: TapHandler.WithinBounds
        onTapped: logic.tap()
    }
}
