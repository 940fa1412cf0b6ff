import QtQuick
import Vellmoor

// The settings switch: the caller's label, then a capsule track whose knob slides 24 points
// between off (left) and on (right). Only the track reacts to a tap.
Row {
    id: root

    property alias checked: logic.checked
    default property alias label: labelSlot.data
    readonly property alias track: track
    readonly property alias knob: knob
    signal toggled(bool checked)

    spacing: 8

    ToggleSwitch {
        id: logic
        onToggled: (value) => root.toggled(value)
    }

    Item {
        id: labelSlot
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }

    Rectangle {
        id: track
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
            color: logic.checked ? Colors.mint : Colors.named("AnotherPause")

            // A critically damped slide: no overshoot.
            Behavior on x { NumberAnimation { duration: 500; easing.type: Easing.OutQuart } }
            Behavior on color { ColorAnimation { duration: 500; easing.type: Easing.OutQuart } }
        }

        TapHandler {
            onTapped: logic.tapTrack()
        }
    }
}
