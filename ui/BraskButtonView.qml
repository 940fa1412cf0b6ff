import QtQuick
import Vellmoor

// The second capsule button face, in its own colours, with a fixed-size label; pressed and
// unavailable as ButtonView.
Pressable {
    id: root

    property var text: undefined
    property bool available: true

    implicitWidth: 240
    implicitHeight: 48

    CapsuleFace {
        anchors.fill: parent
        fillColor: Colors.named("ButtonColor3")
        innerShadowColor: Colors.named("ShadowColor3")
        pressed: root.pressed
        available: root.available
    }
    BraskTextView {
        anchors.centerIn: parent
        visible: root.text !== undefined && root.text !== null
        text: visible ? root.text : ""
        color: root.available ? Colors.letters : Colors.unavailableLetters
    }
}
