import QtQuick
import Vellmoor

// One action of an AlertView: a capsule button as wide as the alert's actions. A `danger` action
// (one that loses something) wears the loud second face; every other the calm first one. Both
// labels are the same size.
Item {
    id: root

    property string text
    property bool danger: false
    signal tapped()

    width: parent ? parent.width : implicitWidth
    implicitWidth: 240
    height: 48

    ButtonView {
        anchors.fill: parent
        visible: !root.danger
        text: root.text
        size: 24
        pressed: tap.pressed
    }
    BraskButtonView {
        anchors.fill: parent
        visible: root.danger
        text: root.text
        pressed: tap.pressed
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
