import QtQuick
import Qt5Compat.GraphicalEffects
import Vellmoor

// The turn's remaining time: a capsule on a black track, in the colour of the side whose turn it
// is (`fill`: 0 none, 1 red, 2 blue, as the game decides). Changes of the time glide over a second.
Item {
    id: root

    property int remainingTime: 15
    property int totalTime: 15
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
            anchors.verticalCenter: parent.verticalCenter
            height: 16
            width: GameRules.timeBarFillWidth(track.width, root.remainingTime, root.totalTime)
            Behavior on width { NumberAnimation { duration: 1000; easing.type: Easing.Linear } }
            visible: root.fill !== 0

            Item {
                id: capsule
                x: 4
                width: Math.max(0, parent.width - 4)
                height: parent.height
                visible: false

                Rectangle {
                    anchors.fill: parent
                    gradient: root.fill === 1 ? redGradient : blueGradient
                }
                // The inner light along the upper edge.
                Rectangle {
                    anchors.fill: parent
                    color: Qt.rgba(1, 1, 1, 0.3)
                }
                Rectangle {
                    x: 1
                    y: 3
                    width: parent.width
                    height: parent.height
                    radius: height / 2
                    gradient: root.fill === 1 ? redGradient : blueGradient
                }
            }

            Rectangle {
                id: capsuleShape
                anchors.fill: capsule
                radius: height / 2
                visible: false
            }

            OpacityMask {
                anchors.fill: capsule
                source: capsule
                maskSource: capsuleShape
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
