import QtQuick
import Vellmoor

// The prompt for an invitation from another player: lies over whatever screen is showing and
// answers through the game service. Place it last in a window or screen so it stays on top.
Item {
    id: root

    // The model follows the shared game service; a test may give it another.
    property alias model: invites

    anchors.fill: parent
    visible: opacity > 0
    opacity: invites.open ? 1 : 0
    z: 1000

    Behavior on opacity { NumberAnimation { duration: 160 } }

    InvitePromptModel { id: invites }

    // Swallows touches so nothing underneath reacts while the prompt is up.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Rectangle {
        anchors.fill: parent
        color: "#b3101320"
    }

    // A hard shadow, the game's way of lifting cards and buttons off the screen.
    Rectangle {
        x: card.x + 6
        y: card.y + 8
        width: card.width
        height: card.height
        radius: card.radius
        scale: card.scale
        color: "#1b1b24"
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(root.width - 48, 360)
        height: column.implicitHeight + 48
        radius: 22
        color: "#fdfaf3"
        border.color: "#1b1b24"
        border.width: 3
        scale: invites.open ? 1 : 0.9

        Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 18

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64
                height: 64
                radius: 32
                color: "#3d7be0"
                border.color: "#1b1b24"
                border.width: 3

                Text {
                    anchors.centerIn: parent
                    text: invites.senderName.length > 0 ? invites.senderName.charAt(0).toUpperCase() : ""
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 30
                    font.bold: true
                }
            }

            Text {
                objectName: "inviteMessage"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("%1 invites you to play").arg(invites.senderName)
                // The name is the other player's own: drawn as it is, never as markup.
                textFormat: Text.PlainText
                color: "#1b1b24"
                font.pixelSize: 22
                font.bold: true
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                visible: invites.waiting > 1
                text: qsTr("%n more waiting", "", invites.waiting - 1)
                color: "#6a6a78"
                font.pixelSize: 14
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14

                PromptButton {
                    objectName: "declineButton"
                    label: qsTr("Decline")
                    fill: "#ffffff"
                    ink: "#1b1b24"
                    onTapped: invites.decline()
                }
                PromptButton {
                    objectName: "acceptButton"
                    label: qsTr("Accept")
                    fill: "#36b36a"
                    ink: "#ffffff"
                    onTapped: invites.accept()
                }
            }
        }
    }

    component PromptButton: Item {
        id: button

        property string label
        property color fill
        property color ink
        signal tapped()

        width: 128
        height: 52
        scale: tap.pressed ? 0.95 : 1

        Rectangle {
            width: parent.width
            height: 48
            y: 4
            radius: height / 2
            color: "#1b1b24"
        }

        Rectangle {
            id: face
            width: parent.width
            height: 48
            y: tap.pressed ? 3 : 0
            radius: height / 2
            color: button.fill
            border.color: "#1b1b24"
            border.width: 3
        }

        Text {
            anchors.centerIn: face
            text: button.label
            color: button.ink
            font.pixelSize: 18
            font.bold: true
        }

        TapHandler {
            id: tap
            onTapped: button.tapped()
        }
    }
}
