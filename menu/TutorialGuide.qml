import QtQuick
import Vellmoor

// The tutorial's guide: the red hero explaining the step at the bottom of the screen, over a
// darkening that grows towards the bottom, with a softer patch cut out where the board stands.
Item {
    id: root

    property string title
    property string text
    property string buttonText
    property bool lastStep: false

    signal continued()

    // Takes every touch, so the board below cannot be played while the guide shows.
    MouseArea {
        anchors.fill: parent
    }

    // The darkening and its cut-out, painted together: a vertical gradient from clear to black,
    // with the "shadowTutorial" shape erased out of it at 0.6 strength.
    Canvas {
        id: darkening
        anchors.fill: parent
        readonly property url cutOut: Assets.image("shadowTutorial")
        Component.onCompleted: loadImage(cutOut)
        onImageLoaded: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const fade = ctx.createLinearGradient(width / 2, 0, width / 2, height)
            fade.addColorStop(0, Qt.rgba(0, 0, 0, 0))
            fade.addColorStop(1, Qt.rgba(0, 0, 0, 1))
            ctx.fillStyle = fade
            ctx.fillRect(0, 0, width, height)
            if (!isImageLoaded(cutOut))
                return
            // Fitted: the whole picture, as large as the screen allows, centred.
            const scale = Math.min(width / 390, height / 844)
            const w = 390 * scale
            const h = 844 * scale
            ctx.globalCompositeOperation = "destination-out"
            ctx.globalAlpha = 0.6
            ctx.drawImage(cutOut, (width - w) / 2, (height - h) / 2, w, h)
        }
    }

    Row {
        id: guideRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: root.height * 0.1
        spacing: 8

        Image {
            id: hero
            anchors.verticalCenter: parent.verticalCenter
            width: root.width * 0.4
            height: width * 200 / 160
            source: Assets.image("redTutorial")
            sourceSize: Qt.size(width * 2, height * 2)
            fillMode: Image.PreserveAspectFit
        }

        Column {
            id: words
            anchors.verticalCenter: parent.verticalCenter
            width: guideRow.width - hero.width - guideRow.spacing
            spacing: 6

            Text {
                objectName: "guideTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.title.toUpperCase()
                color: "white"
                font.family: "OrvaniteRegular"
                font.pixelSize: 18
            }
            Text {
                objectName: "guideText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                bottomPadding: root.lastStep ? 0 : 2
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.2 + (root.lastStep ? 0 : 5)
                text: root.text
                color: Qt.rgba(0.79, 0.76, 1.0, 1)
                font.family: "Zebrin -Speech Bubble"
                font.pixelSize: 16
            }
            Rectangle {
                objectName: "guideButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 169
                height: 42
                radius: 14
                color: Colors.named("ButtonColor4")
                Text {
                    anchors.centerIn: parent
                    text: root.buttonText.toUpperCase()
                    color: Qt.rgba(0.83, 0.85, 1.0, 1)
                    font.family: "OrvaniteRegular"
                    font.pixelSize: 20
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.continued()
                }
            }
        }
    }
}
