import QtQuick
import Vellmoor

// The tutorial's guide: the red hero explaining the step, over a darkening that grows towards the
// bottom, with a softer patch cut out where the board stands. The board stays in view between
// the guide's two parts: its words in a panel in the header's place above the board (the header
// is hidden while the guide shows), the hero and its button in NEXT's place below it. The board
// fills most of a small phone, so the words take the size at which they fit their panel.
Item {
    id: root

    property string title
    property string text
    property string buttonText
    property bool lastStep: false
    // Where the board stands, and the parts of the screen the guide keeps clear of, in its own
    // coordinates: the words' panel lies between `panelTop` and the board, right of `panelLeft`.
    property real boardTop: 0
    property real boardBottom: height
    property real panelTop: 0
    property real panelLeft: 10
    // The vertical centre of NEXT, where the guide's button stands instead.
    property real buttonCentreY: height - 60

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

    // The words: the guide's title and its explanation in a panel of the cards' violet with a pale
    // rim, kept above the board.
    Rectangle {
        id: panel
        objectName: "guidePanel"
        x: root.panelLeft
        y: root.panelTop
        width: root.width - 10 - x
        height: Math.max(0, root.boardTop - 8 - y)
        radius: 18
        color: Colors.guidePanel
        border.width: 2
        border.color: Colors.guidePanelRim

        Text {
            id: guideTitle
            objectName: "guideTitle"
            x: 12
            y: 8
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            text: KitRules.withoutLoneLastCharacter(root.title.toUpperCase())
            color: "white"
            font.family: "OrvaniteRegular"
            font.pixelSize: 18
        }
        Text {
            id: guideText
            objectName: "guideText"
            anchors.top: guideTitle.bottom
            anchors.topMargin: 4
            x: 12
            width: parent.width - 24
            height: Math.max(0, parent.height - y - 8)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            // As large as the panel allows, up to the guide's 16 points.
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
            lineHeightMode: Text.ProportionalHeight
            lineHeight: root.lastStep ? 1 : 1.15
            text: KitRules.withoutLoneLastCharacter(root.text)
            color: Qt.rgba(0.79, 0.76, 1.0, 1)
            font.family: "Zebrin -Speech Bubble"
            font.pixelSize: 16
        }
    }

    // The hero, standing below the board and pointing at its button.
    Image {
        id: hero
        objectName: "guideHero"
        x: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        height: Math.max(0, Math.min(root.width * 0.4 * implicitHeight / Math.max(1, implicitWidth),
                                     root.height - root.boardBottom - 10))
        width: implicitHeight > 0 ? height * implicitWidth / implicitHeight : 0
        source: Assets.image("redTutorial")
        sourceSize.width: 348
        fillMode: Image.PreserveAspectFit
    }

    ButtonView {
        objectName: "guideButton"
        // In the room beside the hero, at NEXT's height.
        x: hero.x + hero.width + (root.width - hero.x - hero.width - width) / 2
        y: root.buttonCentreY - height / 2
        width: 169
        height: 42
        size: 20
        text: root.buttonText.toUpperCase()
        pressed: continueTap.pressed
        MouseArea {
            id: continueTap
            anchors.fill: parent
            onClicked: root.continued()
        }
    }
}
