import QtQuick
import Vellmoor

// The alert shown when the online opponent has gone. Its texts are the platform's, in the system's
// language, not the game's.
AlertView {
    id: root

    signal accepted()

    title: SystemTexts.text("Player disconnected")
    message: SystemTexts.text("The other player disconnected from the match!")

    AlertAction {
        objectName: "alertOk"
        text: SystemTexts.text("OK")
        onTapped: root.accepted()
    }
}
