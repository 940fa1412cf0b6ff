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
            Image {
                anchors.fill: parent
                source: Assets.image("backgroundImage")
                fillMode: Image.PreserveAspectCrop
                // Decoded at the drawn size, off the main thread: the first frame does not wait.
                sourceSize: Qt.size(width, height)
                asynchronous: true
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.1
                text: "Vellmoor"
                color: Colors.cardText
                font.family: "OrvaniteRegular"
                font.pixelSize: 44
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
                        TapHandler { onTapped: Navigator.openLevel(window.matchState, parent.index + 1) }
                    }
                }
            }
            Rectangle {
                objectName: "openOnline"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.8
                width: 290
                height: 52
                radius: 26
                color: Colors.named("ButtonColor3")
                Text {
                    anchors.centerIn: parent
                    text: Localizer.text("ONLINE_BATTLE", window.languageManager ? window.languageManager.currentLanguage : "en")
                    color: Colors.cardText
                    font.family: "OrvaniteRegular"
                    font.pixelSize: 20
                }
                TapHandler { onTapped: online.openMatchmaker() }
            }
            Rectangle {
                objectName: "openTutorial"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.8 + 64
                width: 290
                height: 52
                radius: 26
                color: Colors.named("ButtonColor")
                Text {
                    anchors.centerIn: parent
                    text: Localizer.text("HOW_TO_PLAY", window.languageManager ? window.languageManager.currentLanguage : "en")
                    color: Colors.cardText
                    font.family: "OrvaniteRegular"
                    font.pixelSize: 20
                }
                TapHandler {
                    onTapped: Navigator.openTutorial(window.matchState, false)
                }
            }
        }
    }

    OnlineEntry {
        id: online
        gameCenterManager: window.matchState
        Component.onCompleted: installSignIn()
    }

    GameCenterView {
        anchors.fill: parent
        gameCenterManager: window.matchState
    }

    InvitePrompt {}
}
