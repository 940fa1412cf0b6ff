import QtQuick
import Vellmoor

// The second capsule button face, in its own colours, with a fixed-size label.
Item {
    id: root

    property var text: undefined

    implicitWidth: 240
    implicitHeight: 48

    CapsuleFace {
        anchors.fill: parent
        fillColor: Colors.named("ButtonColor3")
        innerShadowColor: Colors.named("ShadowColor3")
    }
    BraskTextView {
        anchors.centerIn: parent
        visible: root.text !== undefined && root.text !== null
        text: visible ? root.text : ""
    }
}
