import QtQuick
import Vellmoor

// The view kit in its states, on the game's night background.
Rectangle {
    id: sheet
    width: 900
    height: 1240
    gradient: Gradient {
        GradientStop { position: 0; color: Colors.dusk }
        GradientStop { position: 1; color: Colors.nightDeep }
    }

    component Caption: Text {
        color: Colors.cardText
        font.pixelSize: 13
    }

    Column {
        x: 30
        y: 24
        spacing: 22

        Caption { text: "TextView 36 / two lines / Chinese in the heavy Han face · BraskTextView (left-aligned lines)" }
        Row {
            spacing: 34
            TextView { text: "VELLMOOR"; size: 36 }
            TextView { text: "ONLINE\nBATTLE"; size: 26 }
            TextView { text: "在线对战\n人机对战"; size: 28 }
            BraskTextView { text: "VERSUS\nAI" }
        }

        Caption { text: "ButtonView with text · without text · taller than 100 · BraskButtonView" }
        Row {
            spacing: 34
            ButtonView { width: 220; height: 56; size: 24; text: "PLAY" }
            ButtonView { width: 140; height: 56 }
            ButtonView { width: 160; height: 130; size: 22; text: "TALL" }
            BraskButtonView { width: 220; height: 48; text: "VERSUS AI" }
        }

        Caption { text: "Under a finger (pressed) · BraskButtonView pressed · waiting for its task (available: false)" }
        Row {
            spacing: 34
            ButtonView { width: 220; height: 56; size: 24; text: "PLAY"; pressed: true }
            BraskButtonView { width: 220; height: 48; text: "VERSUS AI"; pressed: true }
            ButtonView { width: 200; height: 50; size: 24; text: "NEXT"; available: false }
        }

        Caption { text: "NEXT in the six languages: ready · waiting" }
        Row {
            spacing: 12
            Repeater {
                model: ["en", "tr", "de", "fr", "es", "zh-Hans"]
                Column {
                    required property string modelData
                    spacing: 16
                    ButtonView { width: 136; height: 46; size: 20; text: Localizer.text("NEXT", parent.modelData) }
                    ButtonView {
                        width: 136
                        height: 46
                        size: 20
                        text: Localizer.text("NEXT", parent.modelData)
                        available: false
                    }
                }
            }
        }

        Caption { text: "StrokeModifer size 0 · size 1 · in ShadowColor4" }
        Row {
            spacing: 40
            StrokeModifer { strokeSize: 0; text: "Level 7"; font.pixelSize: 32 }
            StrokeModifer { text: "Level 7"; font.pixelSize: 32 }
            StrokeModifer { text: "Level 7"; font.pixelSize: 32; strokeColor: Colors.named("ShadowColor4") }
        }

        Caption { text: "CustomToggleView off · on, its label part of the switch · the pause card's settings lines" }
        Row {
            spacing: 60
            CustomToggleView {
                anchors.verticalCenter: parent.verticalCenter
                checked: false
                Text { text: "MUSIC"; font.family: "OrvaniteRegular"; font.pixelSize: 24; color: Colors.cardText }
            }
            CustomToggleView {
                anchors.verticalCenter: parent.verticalCenter
                checked: true
                Text { text: "SOUND"; font.family: "OrvaniteRegular"; font.pixelSize: 24; color: Colors.cardText }
            }
            Rectangle {
                width: 201
                height: 89
                radius: 14
                color: Colors.named("AnotherPause")
                Column {
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 5
                    Repeater {
                        model: [{ "icon": "Note", "label": "Music", "on": true },
                                { "icon": "iconSound", "label": "Sound", "on": false }]
                        CustomToggleView {
                            id: line
                            required property var modelData
                            width: parent.width
                            height: 30
                            checked: modelData.on
                            Image {
                                id: lineIcon
                                anchors.verticalCenter: parent.verticalCenter
                                width: 28
                                height: 28
                                sourceSize: Qt.size(56, 56)
                                source: Assets.image(line.modelData.icon)
                            }
                            Text {
                                anchors.left: lineIcon.right
                                anchors.leftMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                text: line.modelData.label
                                font.family: "OrvaniteRegular"
                                font.pixelSize: 24
                                color: Colors.cardText
                            }
                        }
                    }
                }
            }
        }

        Caption { text: "Fonts: countdown \"Tricky Jimmy\" 90 · guide \"Zebrin -Speech Bubble\" 16 · display 24" }
        Row {
            spacing: 40
            Text {
                text: "3 2 1"
                font.family: "Tricky Jimmy"
                font.pixelSize: 90
                color: Colors.redLight
            }
            Column {
                spacing: 8
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    text: "Tap a red gem, then an empty cell next to it."
                    font.family: "Zebrin -Speech Bubble"
                    font.pixelSize: 16
                    color: Colors.cardText
                }
                Text {
                    text: "Ayarlar · Einstellungen · Paramètres · Ajustes"
                    font.family: "OrvaniteRegular"
                    font.pixelSize: 24
                    color: Colors.letters
                }
            }
        }

        Caption { text: "LottieView (selected red, 1.75×) · LottieView2 looping · ScrollableView · VideoPlayerView (story)" }
        Row {
            spacing: 30
            LottieView { width: 110; height: 110; animationName: "redActiveAnimation"; ifActive: true }
            LottieView2 { width: 150; height: 150; lottieFile: "Red Guy Win"; loopMode: LottiePlayback.Loop }
            ScrollableView {
                width: 200
                height: 150
                animationDuration: 6
                Column {
                    width: 200
                    Repeater {
                        model: 12
                        Rectangle {
                            required property int index
                            width: 200
                            height: 36
                            color: index % 2 ? Colors.dusk : Colors.named("AnotherPause")
                            Text {
                                anchors.centerIn: parent
                                text: "Row " + (parent.index + 1)
                                color: Colors.letters
                                font.family: "OrvaniteRegular"
                            }
                        }
                    }
                }
            }
            Rectangle {
                width: 90
                height: 150
                color: Colors.nightDeep
                VideoPlayerView { anchors.fill: parent }
            }
        }
    }
}
