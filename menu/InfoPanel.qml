import QtQuick
import Vellmoor

// The info panel: the credits card over the list buttons. A file of its own, named by address, so
// that it and what it imports load the first time the panel opens, not with the first screen.
Column {
    id: panel

    // The menu's controller and view, given when the panel is made.
    property var menu: null
    property var view: null

    CreditView {
        width: 307
        height: 326
        isPresent: panel.menu.showCreditScreen
        languageManager: panel.view.languageManager
        onIsPresentEdited: (value) => panel.menu.showCreditScreen = value
    }
    Repeater {
        model: panel.menu.listButtons
        Item {
            required property var modelData
            required property int index
            anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
            width: 200
            height: 50 + modelData.top
            ButtonView {
                objectName: parent.modelData.name
                y: parent.modelData.top
                width: 200
                height: 50
                text: panel.view.text(parent.modelData.key)
                pressed: listTap.pressed
                MouseArea {
                    id: listTap
                    anchors.fill: parent
                    onClicked: panel.menu.tapListButton(parent.parent.index)
                }
            }
        }
    }
}
