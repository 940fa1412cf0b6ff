import QtQuick
import Vellmoor

// The turn's remaining time: a capsule on a black track, in the colour of the side whose turn it
// is (`fill`: 0 none, 1 red, 2 blue, as the game decides). Changes of the time glide over a second.
Item {
    id: root

    required property int remainingTime
    required property int totalTime
    property int fill: 0

    implicitHeight: 25

    Item {
        id: track
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 24
            radius: 12
            color: "black"
        }

        Item {
            id: fillFrame
            objectName: "timeBarFill"
            anchors.verticalCenter: parent.verticalCenter
            height: 16
            width: GameRules.timeBarFillWidth(track.width, root.remainingTime, root.totalTime)
            Behavior on width { NumberAnimation { duration: 1000; easing.type: Easing.Linear } }
            visible: root.fill !== 0

            // The capsule, lit along its upper and left edges: under the gradient lies the
            // gradient brightened by white at 0.3, and the gradient itself is the capsule moved
            // by (1, 3) and cut to the capsule, which leaves a capsule 1 and 3 points smaller.
            Item {
                id: capsule
                x: 4
                width: Math.max(0, parent.width - 4)
                height: parent.height

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    gradient: root.fill === 1 ? redGradient : blueGradient
                }
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, 0.3)
                }
                Rectangle {
                    x: 1
                    y: 3
                    width: Math.max(0, parent.width - 1)
                    height: parent.height - 3
                    radius: height / 2
                    gradient: root.fill === 1 ? redGradient : blueGradient
                }
            }
        }
    }

    // Both gradients run from the right edge to the left.
    Gradient {
        id: redGradient
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: Qt.rgba(0.5583, 0.0, 0.1675, 1.0) }
        GradientStop { position: 0.4896; color: Qt.rgba(1.0, 0.2078, 0.3490, 1.0) }
        GradientStop { position: 1.0; color: Qt.rgba(1.0, 0.4537, 0.3792, 1.0) }
    }
    Gradient {
        id: blueGradient
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: Qt.rgba(0.1, 0.46, 1.0, 1.0) }
        GradientStop { position: 1.0; color: Qt.rgba(0.21, 0.62, 1.0, 1.0) }
    }
}
