import QtQuick
import QtQuick.Controls
import Vellmoor

// The matchmaker sheet. Place it over the menu (anchors.fill: parent); it shows itself while the match
// state's isMatchmakingPresented is set and makes a new coordinator each time it opens. Drawn like
// the game's cards: the pieces over a lavender card with a soft shadow, the display lettering, a dark
// violet panel and the view kit's capsule buttons. What it shows comes from the coordinator.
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
                objectName: "coordinator"
                gameCenterManager: root.gameCenterManager
                language: root.language
                Component.onCompleted: present()
            }

            // The menu stays visible but out of reach behind the sheet.
            Rectangle {
                anchors.fill: parent
                color: Qt.rgba(0, 0, 0, 0.6)
                opacity: 0
                Component.onCompleted: opacity = 1
                Behavior on opacity { NumberAnimation { duration: 200 } }
                MouseArea {
                    anchors.fill: parent
                }
            }

            Item {
                id: card
                objectName: "card"
                anchors.horizontalCenter: parent.horizontalCenter
                // A little below the middle, so the pieces above it stay on screen.
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 24
                width: Math.min(parent.width - 40, 336)
                height: column.implicitHeight + 64

                // Springs in from slightly small, as the game's cards do.
                scale: 0.85
                Component.onCompleted: scale = 1
                Behavior on scale { NumberAnimation { duration: 320; easing.type: Easing.OutBack } }

                SoftShadow {
                    anchors.fill: parent
                    anchors.topMargin: 18
                    anchors.bottomMargin: -18
                    radius: body.radius
                    blur: 16
                    color: Colors.cardShadow
                }
                // Taps on the card stay on it.
                MouseArea {
                    anchors.fill: parent
                }
                Rectangle {
                    id: body
                    anchors.fill: parent
                    radius: 40
                    border.color: Colors.outline
                    border.width: 3
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Colors.cardTop }
                        GradientStop { position: 1.0; color: Colors.cardBottom }
                    }
                }
                // The pieces of the pause card, standing on the card's top edge.
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.top
                    anchors.bottomMargin: -34
                    width: 170
                    height: 100
                    source: Assets.image("pauseMenuPieces")
                    sourceSize: Qt.size(340, 200)
                    fillMode: Image.PreserveAspectFit
                }

                Column {
                    id: column
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    anchors.topMargin: 40
                    spacing: 16

                    TextView {
                        objectName: "title"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Localizer.text("PLAY_ONLINE", root.language)
                        size: 32
                    }

                    // Where the search stands, with the progress gems while something runs.
                    Rectangle {
                        objectName: "statusPanel"
                        width: parent.width
                        height: statusColumn.implicitHeight + 32
                        radius: 20
                        color: Colors.named("AnotherPause")
                        border.color: Colors.outline
                        border.width: 2

                        Column {
                            id: statusColumn
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.margins: 16
                            spacing: 12

                            SearchProgress {
                                objectName: "progress"
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: coordinator.busy
                                running: coordinator.busy
                            }
                            Text {
                                objectName: "status"
                                width: parent.width
                                text: coordinator.status
                                // It may hold the other player's name.
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                horizontalAlignment: Text.AlignHCenter
                                font.family: "OrvaniteRegular"
                                font.pixelSize: 21
                                lineHeight: 1.1
                                color: Colors.cardText
                            }
                        }
                    }

                    Column {
                        objectName: "inviteRow"
                        width: parent.width
                        spacing: 8
                        visible: coordinator.canInvite

                        Text {
                            width: parent.width
                            text: Localizer.text("INVITE_FRIEND", root.language)
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignHCenter
                            font.family: "OrvaniteRegular"
                            font.pixelSize: 19
                            color: Colors.letters
                            style: Text.Outline
                            styleColor: Colors.named("ShadowColor")
                        }
                        Row {
                            width: parent.width
                            spacing: 12

                            TextField {
                                id: inviteName
                                objectName: "inviteName"
                                width: parent.width - inviteButton.width - parent.spacing
                                height: 44
                                placeholderText: Localizer.text("PLAYER_NAME", root.language)
                                placeholderTextColor: Qt.rgba(0.83, 0.85, 1.0, 0.55)
                                color: Colors.letters
                                font.family: "OrvaniteRegular"
                                font.pixelSize: 19
                                leftPadding: 18
                                rightPadding: 12
                                verticalAlignment: TextInput.AlignVCenter
                                selectionColor: Colors.named("ButtonColor")
                                background: Rectangle {
                                    radius: height / 2
                                    color: Colors.switchTrack
                                    border.color: inviteName.activeFocus ? Colors.mint : Colors.outline
                                    border.width: 3
                                }
                                onAccepted: inviteButton.tapped()
                            }
                            SheetButton {
                                id: inviteButton
                                objectName: "inviteButton"
                                width: Math.max(96, labelWidth + 32)
                                height: 44
                                labelSize: 20
                                text: Localizer.text("INVITE", root.language)
                                enabled: inviteName.text.trim().length > 0
                                onTapped: {
                                    coordinator.invitePlayer(inviteName.text)
                                    inviteName.clear()
                                }
                            }
                        }
                    }

                    Item {
                        width: parent.width
                        height: 2
                    }

                    SheetButton {
                        objectName: "searchAgainButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: coordinator.canSearchAgain
                        width: Math.min(parent.width, Math.max(200, labelWidth + 48))
                        height: 50
                        text: coordinator.searchAgainLabel
                        onTapped: coordinator.searchAgain()
                    }

                    SheetButton {
                        objectName: "cancelButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(parent.width, Math.max(200, labelWidth + 48))
                        height: 50
                        second: true
                        text: coordinator.closeLabel
                        onTapped: coordinator.cancel()
                    }
                }
            }
        }
    }

    // A capsule button of the view kit that reports a tap; `second` takes the kit's second face.
    component SheetButton: Item {
        id: button
        property string text
        property bool second: false
        property real labelSize: 24
        readonly property real labelWidth: second ? secondFace.labelWidth : firstFace.labelWidth
        signal tapped()

        opacity: enabled ? 1 : 0.55

        ButtonView {
            id: firstFace
            readonly property real labelWidth: metrics.advanceWidth
            anchors.fill: parent
            visible: !button.second
            text: button.text
            size: button.labelSize
            pressed: tap.pressed
        }
        BraskButtonView {
            id: secondFace
            readonly property real labelWidth: metrics.advanceWidth
            anchors.fill: parent
            visible: button.second
            text: button.text
            pressed: tap.pressed
        }
        TextMetrics {
            id: metrics
            font.family: "OrvaniteRegular"
            font.pixelSize: button.second ? 24 : button.labelSize
            text: button.text
        }
        TapHandler {
            id: tap
            enabled: button.enabled
            gesturePolicy: TapHandler.WithinBounds
            onTapped: button.tapped()
        }
    }

    // Three gems, red, gold and blue, that rise and settle in turn: calm, and never still while a
    // search runs.
    component SearchProgress: Row {
        id: progress
        property bool running: false
        spacing: 12
        height: 26

        Repeater {
            model: [Colors.red, Colors.gold, Colors.blue]
            Item {
                id: slot
                required property int index
                required property color modelData
                width: 16
                height: 26

                Rectangle {
                    id: gem
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    width: 13
                    height: 13
                    radius: 3
                    rotation: 45
                    color: slot.modelData
                    border.color: Colors.outline
                    border.width: 2
                    opacity: 0.55

                    SequentialAnimation {
                        running: progress.running && progress.visible
                        loops: Animation.Infinite
                        PauseAnimation { duration: slot.index * 260 }
                        ParallelAnimation {
                            NumberAnimation { target: gem; property: "y"; to: 0; duration: 420; easing.type: Easing.OutSine }
                            NumberAnimation { target: gem; property: "opacity"; to: 1; duration: 420 }
                        }
                        ParallelAnimation {
                            NumberAnimation { target: gem; property: "y"; to: 8; duration: 520; easing.type: Easing.InOutSine }
                            NumberAnimation { target: gem; property: "opacity"; to: 0.55; duration: 520 }
                        }
                        PauseAnimation { duration: (2 - slot.index) * 260 + 400 }
                    }
                }
            }
        }
    }
}
