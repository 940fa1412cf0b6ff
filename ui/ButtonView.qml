import QtQuick
import Vellmoor

// The capsule button face of the menu, with an optional label in the display style.
Item {
    id: root

    property var text: undefined
    property real size: 24

    implicitWidth: 240
    implicitHeight: 56

    CapsuleFace {
        anchors.fill: parent
        fillColor: Colors.named("ButtonColor")
        innerShadowColor: Colors.named("ShadowColor")
    }
    TextView {
        anchors.centerIn: parent
        visible: root.text !== undefined && root.text !== null
        text: visible ? root.text : ""
        size: root.size
    }
}
