import QtQuick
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

        DrawnImage {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -122
            width: 340
            height: 200
            picture: Assets.image("pauseMenuPieces")
        }

        Rectangle {
            id: settingsPanel
            objectName: "settingsPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 52
            width: 201
            height: 89
            radius: 14
            color: Colors.named("AnotherPause")

            // Two lines of icon, label and switch, each line one switch: a tap on its words
            // toggles it as a tap on its track does. The icons and the tracks keep fixed places at
            // the panel's edges, so the tracks stand in one column in every language; the labels
            // between them share one size, the largest at which the longer word fits.
            Column {
                id: lines
                readonly property real widestLabel: Math.max(musicMetrics.advanceWidth, soundMetrics.advanceWidth, 1)
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 12
                spacing: 5
                TextMetrics {
                    id: musicMetrics
                    font.family: "OrvaniteRegular"
                    font.pixelSize: 24
                    text: root.tr("MUSIC")
                }
                TextMetrics {
                    id: soundMetrics
                    font.family: "OrvaniteRegular"
                    font.pixelSize: 24
                    text: root.tr("SOUND")
                }
                Repeater {
                    model: [{ "key": "MUSIC", "icon": "Note", "name": "musicSwitch" },
                            { "key": "SOUND", "icon": "iconSound", "name": "soundSwitch" }]
                    CustomToggleView {
                        id: toggle
                        required property var modelData
                        readonly property bool music: modelData.key === "MUSIC"
                        objectName: modelData.name
                        width: parent.width
                        height: 30
                        spacing: 8
                        checked: root.menu ? (music ? root.menu.musicState : root.menu.soundState) : false
                        onToggled: (value) => {
                            if (music)
                                root.menu.musicState = value
                            else
                                root.menu.soundState = value
                        }
                        DrawnImage {
                            id: icon
                            objectName: toggle.modelData.name + "Icon"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            width: 28
                            height: 28
                            picture: Assets.image(toggle.modelData.icon)
                        }
                        Text {
                            objectName: toggle.modelData.name + "Label"
                            anchors.left: icon.right
                            anchors.leftMargin: 8
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            height: 26
                            text: root.tr(toggle.modelData.key)
                            font.family: "OrvaniteRegular"
                            font.pixelSize: Math.min(24, Math.floor(24 * width / lines.widestLabel))
                            color: Colors.cardText
                            verticalAlignment: Text.AlignVCenter
                        }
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
