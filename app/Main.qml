import QtQuick
import QtQuick.Window
import Vellmoor

Window {
    id: window
    width: 390
    height: 844
    visible: true
    title: "Vellmoor"
    color: "#1d1238"

    // The application's shared objects, from the root context.
    readonly property var matchState: gameCenterManager
    readonly property var languageManager: appLanguageManager

    RootNavigation {
        id: navigation
        anchors.fill: parent
        gameCenterManager: window.matchState
        languageManager: window.languageManager

        // Stands in for the main menu until it joins: opens a level game.
        initialItem: Item {
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.3
                text: "Vellmoor"
                color: "white"
                font.pixelSize: 42
                font.bold: true
            }
            Grid {
                anchors.centerIn: parent
                columns: 3
                spacing: 10
                Repeater {
                    model: 21
                    Rectangle {
                        required property int index
                        objectName: "openLevel" + (index + 1)
                        width: 90
                        height: 44
                        radius: 14
                        color: Colors.named("AnotherPause")
                        Text {
                            anchors.centerIn: parent
                            text: "Level " + (parent.index + 1)
                            color: Colors.cardText
                            font.family: "OrvaniteRegular"
                            font.pixelSize: 18
                        }
                        TapHandler { onTapped: navigation.openLevel(parent.index + 1) }
                    }
                }
            }
        }
    }
}
