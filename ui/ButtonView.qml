import QtQuick
import Vellmoor

// The capsule button face of the menu, with an optional label in the display style. It draws what
// it is given: `pressed` while a finger holds it (set by the caller's tap area), and `available`
// false while its action cannot be taken yet.
Pressable {
    id: root

    property var text: undefined
    property real size: 24
    property bool available: true

    implicitWidth: 240
    implicitHeight: 56

    CapsuleFace {
        anchors.fill: parent
        fillColor: Colors.named("ButtonColor")
        innerShadowColor: Colors.named("ShadowColor")
        pressed: root.pressed
        available: root.available
    }
    TextView {
        anchors.centerIn: parent
        visible: root.text !== undefined && root.text !== null
        text: visible ? root.text : ""
        size: root.size
        color: root.available ? Colors.letters : Colors.unavailableLetters
    }
}
