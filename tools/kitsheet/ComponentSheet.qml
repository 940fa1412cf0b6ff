import QtQuick
import Vellmoor

// The view kit in its states, on the game's night background.
Rectangle {
    id: sheet
    width: 900
    height: 1000
    gradient: Gradient {
        GradientStop { position: 0; color: "#2a1d5e" }
        GradientStop { position: 1; color: "#0e0a24" }
    }

    component Caption: Text {
        color: "#b9b3e6"
        font.pixelSize: 13
    }

    Column {
        x: 30
        y: 24
        spacing: 22

        Caption { text: "TextView 36 / two lines / Chinese fallback · BraskTextView (left-aligned lines)" }
        Row {
            spacing: 34
            TextView { text: "VELLMOOR"; size: 36 }
            TextView { text: "ONLINE\nBATTLE"; size: 26 }
            TextView { text: "设置 音乐"; size: 28 }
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

        Caption { text: "StrokeModifer size 0 · size 3 · size 6 (white outline)" }
        Row {
            spacing: 40
            Repeater {
                model: [0, 3, 6]
                StrokeModifer {
                    required property int modelData
                    strokeSize: modelData
                    strokeColor: modelData === 6 ? "white" : "black"
                    Rectangle {
                        width: 70
                        height: 44
                        radius: 14
                        color: "#ff6b81"
                    }
                }
            }
            StrokeModifer {
                strokeSize: 2
                strokeColor: "#1b0b3a"
                Text {
                    text: "Level 7"
                    font.family: "OrvaniteRegular"
                    font.pixelSize: 32
                    color: "#ffd86b"
                }
            }
        }

        Caption { text: "CustomToggleView off · on" }
        Row {
            spacing: 60
            CustomToggleView {
                checked: false
                Text { text: "MUSIC"; font.family: "OrvaniteRegular"; font.pixelSize: 24; color: Qt.rgba(0.83, 0.85, 1, 1) }
            }
            CustomToggleView {
                checked: true
                Text { text: "SOUND"; font.family: "OrvaniteRegular"; font.pixelSize: 24; color: Qt.rgba(0.83, 0.85, 1, 1) }
            }
        }

        Caption { text: "Fonts: countdown \"Tricky Jimmy\" 90 · guide \"Zebrin -Speech Bubble\" 16 · display 24" }
        Row {
            spacing: 40
            Text {
                text: "3 2 1"
                font.family: "Tricky Jimmy"
                font.pixelSize: 90
                color: "#ffd9cf"
            }
            Column {
                spacing: 8
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    text: "Tap a red gem, then an empty cell next to it."
                    font.family: "Zebrin -Speech Bubble"
                    font.pixelSize: 16
                    color: Qt.rgba(0.79, 0.76, 1, 1)
                }
                Text {
                    text: "Ayarlar · Einstellungen · Paramètres · Ajustes"
                    font.family: "OrvaniteRegular"
                    font.pixelSize: 24
                    color: "white"
                }
            }
        }

        Caption { text: "LottieView (selected red, 1.75×) · LottieView2 looping · ScrollableView · VideoPlayerView without video" }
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
                            color: index % 2 ? "#3a2f70" : "#4b3d8f"
                            Text {
                                anchors.centerIn: parent
                                text: "Row " + (parent.index + 1)
                                color: "white"
                                font.family: "OrvaniteRegular"
                            }
                        }
                    }
                }
            }
            Rectangle {
                width: 90
                height: 150
                color: "black"
                VideoPlayerView { anchors.fill: parent }
            }
        }
    }
}
