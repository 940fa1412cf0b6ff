import QtQuick
import Vellmoor

// The prompt for an invitation from another player, over whatever screen is showing; it answers
// through the game service. Place it last in a window or screen so it stays on top. Like the
// platform's own prompts its texts follow the system's language. The model listens from the start;
// the alert itself is built only while an invitation is open, so the first screen does not carry it.
Item {
    id: root

    // The model follows the shared game service; a test may give it another.
    property alias model: invites

    anchors.fill: parent
    z: 1000
    visible: invites.open

    InvitePromptModel { id: invites }

    Loader {
        anchors.fill: parent
        active: invites.open
        sourceComponent: AlertView {
            shown: true
            title: SystemTexts.text("%1 invites you to play").arg(invites.senderName)
            note: invites.waiting > 1 ? SystemTexts.text("%1 more waiting").arg(invites.waiting - 1) : ""
            badge: Component {
                // The inviter's initial on a disc, in place of the picture a platform would show.
                Rectangle {
                    width: 64
                    height: 64
                    radius: 32
                    color: Colors.blue
                    border.color: Colors.outline
                    border.width: 3
                    TextView {
                        anchors.centerIn: parent
                        text: invites.senderName.length > 0 ? invites.senderName.charAt(0).toUpperCase() : ""
                        size: 30
                    }
                }
            }

            AlertAction {
                objectName: "acceptButton"
                text: SystemTexts.text("Accept")
                onTapped: invites.accept()
            }
            AlertAction {
                objectName: "declineButton"
                text: SystemTexts.text("Decline")
                onTapped: invites.decline()
            }
        }
    }
}
