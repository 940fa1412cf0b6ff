import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vellmoor

// The matchmaker sheet. Place it over the menu (anchors.fill: parent); it shows itself while the match
// state's isMatchmakingPresented is set and makes a new coordinator each time it opens.
Item {
    id: root

    property GameCenterManager gameCenterManager
    // The language of the sheet's texts: the app's choice, or English where no language manager is
    // in the context (a sheet shown on its own).
    readonly property string language: typeof appLanguageManager !== "undefined" && appLanguageManager
                                       ? appLanguageManager.currentLanguage : "en"

    visible: gameCenterManager !== null && gameCenterManager.isMatchmakingPresented

    Loader {
        anchors.fill: parent
        active: root.visible
        sourceComponent: sheet
    }

    Component {
        id: sheet

        Item {
            id: content

            GameCenterViewCoordinator {
                id: coordinator
                gameCenterManager: root.gameCenterManager
                language: root.language
                Component.onCompleted: present()
            }

            readonly property var matchmaker: coordinator.matchmaker
            readonly property bool searching: matchmaker !== null && matchmaker.searching

            // The menu stays visible but out of reach behind the sheet.
            Rectangle {
                anchors.fill: parent
                color: "#99000000"
                MouseArea {
                    anchors.fill: parent
                }
            }

            Rectangle {
                id: card
                anchors.centerIn: parent
                width: Math.min(parent.width - 32, 420)
                height: column.implicitHeight + 48
                radius: 24
                color: "#fbf7ef"
                border.color: "#2b2118"
                border.width: 3

                ColumnLayout {
                    id: column
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 16

                    Label {
                        objectName: "title"
                        Layout.fillWidth: true
                        text: Localizer.text("PLAY_ONLINE", root.language)
                        font.pixelSize: 26
                        font.bold: true
                        color: "#2b2118"
                        horizontalAlignment: Text.AlignHCenter
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        // Three dots that pulse in turn while the search runs.
                        Row {
                            visible: content.searching
                            spacing: 5
                            Repeater {
                                model: 3
                                Rectangle {
                                    required property int index
                                    width: 10
                                    height: 10
                                    radius: 5
                                    color: "#d9472b"
                                    SequentialAnimation on opacity {
                                        running: content.searching
                                        loops: Animation.Infinite
                                        PauseAnimation { duration: index * 200 }
                                        NumberAnimation { from: 0.25; to: 1; duration: 300 }
                                        NumberAnimation { from: 1; to: 0.25; duration: 300 }
                                        PauseAnimation { duration: (2 - index) * 200 }
                                    }
                                }
                            }
                        }
                        Label {
                            objectName: "status"
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            font.pixelSize: 17
                            color: "#4a3b2c"
                            text: coordinator.status
                        }
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 2
                        color: "#e4d8c4"
                        visible: !coordinator.unavailable
                    }

                    Label {
                        Layout.fillWidth: true
                        visible: !coordinator.unavailable
                        text: Localizer.text("INVITE_FRIEND", root.language)
                        wrapMode: Text.WordWrap
                        font.pixelSize: 15
                        color: "#4a3b2c"
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        visible: !coordinator.unavailable
                        spacing: 8

                        TextField {
                            id: inviteName
                            objectName: "inviteName"
                            Layout.fillWidth: true
                            placeholderText: Localizer.text("PLAYER_NAME", root.language)
                            placeholderTextColor: "#a89a86"
                            color: "#2b2118"
                            font.pixelSize: 17
                            leftPadding: 14
                            background: Rectangle {
                                implicitHeight: 44
                                radius: 22
                                color: "white"
                                border.color: inviteName.activeFocus ? "#d9472b" : "#cbbba3"
                                border.width: 2
                            }
                            onAccepted: inviteButton.clicked()
                        }
                        SheetButton {
                            id: inviteButton
                            objectName: "inviteButton"
                            text: Localizer.text("INVITE", root.language)
                            fill: "#2f7dd1"
                            enabled: inviteName.text.trim().length > 0
                            onClicked: {
                                coordinator.invitePlayer(inviteName.text)
                                inviteName.clear()
                            }
                        }
                    }

                    Label {
                        objectName: "failure"
                        Layout.fillWidth: true
                        visible: coordinator.failure.length > 0
                        text: coordinator.failure
                        wrapMode: Text.WordWrap
                        font.pixelSize: 15
                        color: "#b3261e"
                    }

                    SheetButton {
                        objectName: "cancelButton"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: 180
                        text: Localizer.text("CANCEL", root.language)
                        fill: "#d9472b"
                        onClicked: coordinator.cancel()
                    }
                }
            }
        }
    }

    // A capsule button with a dark outline, in the sheet's colours.
    component SheetButton: Button {
        id: button
        property color fill
        font.pixelSize: 17
        font.bold: true
        contentItem: Text {
            text: button.text
            font: button.font
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            implicitWidth: 110
            implicitHeight: 44
            radius: 22
            color: button.down ? Qt.darker(button.fill, 1.2) : button.fill
            opacity: button.enabled ? 1 : 0.45
            border.color: "#2b2118"
            border.width: 2
        }
    }
}
