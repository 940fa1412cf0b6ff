import QtQuick
import Vellmoor

// Every animation, a row each, held at evenly spaced frames from first to last.
Rectangle {
    id: sheet

    readonly property var names: ["redDefault", "blueDefault", "redNonActiveAnimation", "gemBlue-deselect",
        "redActiveAnimation", "gemBlue-select", "redToBlue", "blueToRed", "particles", "logo2",
        "Red Guy Win", "Red guy fail"]
    readonly property var stops: [0, 0.17, 0.33, 0.5, 0.67, 0.83, 1]
    readonly property int cell: 120

    width: 190 + stops.length * (cell + 6)
    height: names.length * (cell + 6) + 10
    gradient: Gradient {
        GradientStop { position: 0; color: Colors.dusk }
        GradientStop { position: 1; color: Colors.nightDeep }
    }

    Column {
        x: 10
        y: 5
        spacing: 6
        Repeater {
            model: sheet.names
            Row {
                id: row
                required property string modelData
                spacing: 6
                Text {
                    width: 180
                    height: sheet.cell
                    verticalAlignment: Text.AlignVCenter
                    text: row.modelData
                    color: Colors.letters
                    font.family: "OrvaniteRegular"
                    font.pixelSize: 15
                    // The longest names shrink to fit rather than run into the first frame.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                }
                Repeater {
                    model: sheet.stops
                    Rectangle {
                        id: frame
                        required property real modelData
                        width: sheet.cell
                        height: sheet.cell
                        color: Colors.night
                        border.color: Colors.dusk
                        radius: 8
                        LottiePlayback { id: playback; Component.onCompleted: start(row.modelData, false, false, false) }
                        LottieSurface {
                            anchors.fill: parent
                            anchors.margins: 4
                            playback: playback
                            stillAt: frame.modelData
                        }
                    }
                }
            }
        }
    }
}
