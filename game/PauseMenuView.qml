import QtQuick
import QtQuick.Layouts
import Vellmoor

// The pause card: music and sound switches and the icon buttons of the game type.
Item {
    id: root

    property PauseMenu menu
    property var languageManager: null

    function tr(key) {
        return languageManager ? languageManager.localized(key, languageManager.currentLanguage) : key
    }

    CardFrame {
        id: card
        anchors.centerIn: parent

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -122
            source: Assets.image("pauseMenuPieces")
            sourceSize: Qt.size(340, 200)
        }

        Rectangle {
            id: settingsPanel
            anchors.horizontalCenter: parent.horizontalCenter
            y: 52
            width: 201
            height: 89
            radius: 14
            color: Colors.named("AnotherPause")

            RowLayout {
                anchors.centerIn: parent
                spacing: 10

                Column {
                    spacing: 5
                    Layout.alignment: Qt.AlignVCenter
                    Image { source: Assets.image("Note"); sourceSize: Qt.size(56, 56); width: 28; height: 28 }
                    Image { source: Assets.image("iconSound"); sourceSize: Qt.size(56, 56); width: 28; height: 28 }
                }
                Column {
                    spacing: 12
                    Layout.alignment: Qt.AlignVCenter
                    Repeater {
                        model: ["MUSIC", "SOUND"]
                        Text {
                            required property string modelData
                            text: root.tr(modelData)
                            font.family: "OrvaniteRegular"
                            font.pixelSize: 24
                            color: Qt.rgba(0.83, 0.85, 1.0, 1)
                            height: 22
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
                Column {
                    spacing: 5
                    Layout.alignment: Qt.AlignVCenter
                    CustomToggleView {
                        objectName: "musicSwitch"
                        checked: root.menu ? root.menu.musicState : false
                        onToggled: (value) => root.menu.musicState = value
                    }
                    CustomToggleView {
                        objectName: "soundSwitch"
                        checked: root.menu ? root.menu.soundState : false
                        onToggled: (value) => root.menu.soundState = value
                    }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170
            spacing: root.menu && root.menu.buttons.length === 2 ? 28 : 8
            Repeater {
                model: root.menu ? root.menu.buttons : []
                PauseMenuIconView {
                    required property string modelData
                    imageName: modelData
                    onTapped: root.menu.tap(modelData)
                }
            }
        }
    }
}
