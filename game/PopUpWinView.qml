import QtQuick
import Vellmoor

// The result overlay: the card springs in a second after the overlay comes up and leaves with
// a vanishing flourish when a button closes it.
Item {
    id: root

    property ResultOverlay result
    property var languageManager: null

    Component.onCompleted: result.overlayShown()

    Item {
        id: frame
        anchors.centerIn: parent
        width: 250
        height: 250
        visible: opacity > 0 || (root.result && root.result.isAdded)
        opacity: root.result && root.result.isAdded ? 1 : 0
        scale: root.result && root.result.isAdded ? 1 : 0.3
        rotation: root.result && root.result.isAdded ? 0 : -8
        Behavior on opacity { NumberAnimation { duration: 450; easing.type: Easing.OutCubic } }
        Behavior on scale { NumberAnimation { duration: 500; easing.type: Easing.OutBack; easing.overshoot: 1.2 } }
        Behavior on rotation { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }

        Loader {
            anchors.fill: parent
            active: root.result && root.result.isAdded
            sourceComponent: WinView {
                result: root.result
                languageManager: root.languageManager
            }
        }
    }
}
