import QtQuick
import Vellmoor

// The result card: who won, in pictures and an animation, under slowly turning light rays, with
// the ways on (map, replay, home, continue) that the game type allows.
Item {
    id: root

    property ResultOverlay result
    property var languageManager: null
    property real degrees: 0

    width: 250
    height: 250

    CardFrame {
        id: card
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.result && root.result.levelCard ? -30 : 0

        DrawnImage {
            anchors.centerIn: art
            anchors.verticalCenterOffset: -20
            width: 400
            height: 400
            visible: root.result && root.result.withStar
            picture: Assets.image("winStar")
        }

        Item {
            id: art
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: root.result ? -root.result.pictureBottomPadding / 2 : 0
            width: root.result ? root.result.pictureWidth : 0
            height: root.result ? root.result.pictureHeight : 0

            Loader {
                anchors.fill: parent
                active: root.result && root.result.pictureIsAnimation
                sourceComponent: LottieView2 {
                    lottieFile: root.result.picture
                    loopMode: LottiePlayback.Loop
                }
            }
            DrawnImage {
                anchors.fill: parent
                visible: root.result && !root.result.pictureIsAnimation
                picture: root.result && !root.result.pictureIsAnimation ? Assets.image(root.result.picture) : ""
                fillMode: Image.PreserveAspectFit
            }
        }

        Image {
            objectName: "resultLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -135
            source: root.result ? Assets.image(root.result.label) : ""
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: root.result && (root.result.levelCard || root.result.buttons.length === 1) ? 80 : 20
            spacing: 8
            Repeater {
                model: root.result ? root.result.buttons : []
                CardButton {
                    required property string modelData
                    objectName: "resultButton_" + modelData
                    width: 94.5
                    height: 42
                    imageName: modelData
                    onTapped: root.result.tap(modelData)
                }
            }
        }

        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            // Below the card, clear of its edge and its shadow.
            anchors.verticalCenterOffset: 129 + 16 + height / 2
            active: root.result && root.result.levelCard && root.result.showsContinue
            sourceComponent: NextLevelNavigation {
                result: root.result
                languageManager: root.languageManager
            }
        }

        DrawnImage {
            anchors.centerIn: parent
            width: 400
            height: 400
            z: -1
            picture: Assets.image("winLights")
            rotation: root.degrees
            // Stands in for the overlay blend.
            opacity: 0.55
        }
    }

    // Once round in 15 seconds and back again, without end.
    SequentialAnimation on degrees {
        loops: Animation.Infinite
        running: true
        NumberAnimation { from: 0; to: 360; duration: 15000 }
        NumberAnimation { from: 360; to: 0; duration: 15000 }
    }
}
