import QtQuick
import Vellmoor

// The tutorial: four scripted steps on a board of its own. TutorialScreen holds every decision;
// this file lays the screen out, draws the model and forwards touches.
Item {
    id: root

    property var gameCenterManager: null
    property var languageManager: null
    property bool storyMode: false
    readonly property TutorialScreen screen: screen
    readonly property TutorialViewModel model: screen.viewModel

    readonly property bool compact: GameRules.isCompactScreen(height)
    readonly property real cellSize: model.cellSize(width, height)
    readonly property bool lastStep: model.step === TutorialStep.ComplextConvert

    TutorialScreen {
        id: screen
        gameCenterManager: root.gameCenterManager
        languageManager: root.languageManager
        storyMode: root.storyMode
    }

    Component.onCompleted: screen.tutorialAppear()

    // 1. Background.
    Image {
        anchors.fill: parent
        source: Assets.image("tutorialBackground")
        sourceSize: Qt.size(780, 1688)
        fillMode: Image.PreserveAspectCrop
    }

    // 2. Header, board and NEXT.
    Column {
        id: header
        objectName: "tutorialHeader"
        anchors.horizontalCenter: parent.horizontalCenter
        // Below the row of the close button on tall phones; beside it on small ones.
        y: root.compact ? 16 : root.height * 0.07 + 44
        width: parent.width - 40
        spacing: 1
        opacity: root.model.tutorialGuide ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }

        Text {
            objectName: "tutorialTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: KitRules.withoutLoneLastCharacter(screen.tutorialTitle)
            color: "white"
            font.family: "OrvaniteRegular"
            font.pixelSize: 28
        }
        Text {
            objectName: "tutorialSubtitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: KitRules.withoutLoneLastCharacter(screen.tutorialSubtitle)
            color: Colors.named(screen.stepColorName)
            font.family: "OrvaniteRegular"
            font.pixelSize: 24
        }
    }

    Item {
        id: boardArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.topMargin: (root.compact ? 14 : 30) + 8
        anchors.bottom: nextButton.top
        anchors.bottomMargin: (root.compact ? 12 : 25) + 8

        BoardGrid {
            id: board
            objectName: "tutorialBoard"
            anchors.centerIn: parent
            // While the guide shows it lies over the board, which takes no taps.
            enabled: !root.model.tutorialGuide
            board: root.model.board
            marks: root.model
            art: screen.art
            cellSize: root.cellSize
            isShaking: root.model.invalidMove
            onCellPress: (isPressing, row, col) => screen.cellPressChanged(isPressing, row, col)
        }
    }

    // Until the step's task is done NEXT stands greyed, still outlined and lettered, so it reads as
    // waiting rather than missing.
    ButtonView {
        id: nextButton
        objectName: "nextButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.compact ? 14 : 40
        width: 200
        height: 50
        visible: opacity > 0
        opacity: root.model.tutorialGuide || root.lastStep ? 0 : 1
        enabled: root.model.taskDone && opacity === 1
        Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
        text: screen.nextText
        size: 24
        available: root.model.taskDone
        pressed: nextTap.pressed

        MouseArea {
            id: nextTap
            anchors.fill: parent
            onClicked: screen.nextTapped()
        }
    }

    // 3. The guide, over everything but the close button.
    TutorialGuide {
        objectName: "tutorialGuide"
        anchors.fill: parent
        visible: (!root.lastStep || root.model.taskDone) && opacity > 0
        opacity: root.model.tutorialGuide ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
        title: screen.guideTitle
        text: screen.guideText
        buttonText: screen.continueText
        lastStep: root.lastStep
        boardTop: boardArea.y + board.y
        boardBottom: boardArea.y + board.y + board.height
        // The header's place; on small phones, where the header stands beside the close button,
        // right of that button while it shows.
        panelTop: root.compact ? 8 : header.y - 8
        panelLeft: root.compact && closeButton.visible ? closeButton.x + closeButton.width + 8 : 10
        buttonCentreY: nextButton.y + nextButton.height / 2
        onContinued: root.lastStep ? screen.guideContinue() : screen.toggleGuide()
    }

    // 4. Back to the menu, once the tutorial has been finished before.
    Image {
        id: closeButton
        objectName: "closeButton"
        visible: screen.tutorialDone
        x: root.width * 0.06
        // Small phones have no notch, and the header sits higher: the button keeps above its subtitle.
        y: root.compact ? 8 : root.height * 0.07
        width: 40
        height: 40
        source: Assets.image("xIcon")
        sourceSize: Qt.size(80, 80)
        fillMode: Image.PreserveAspectFit
        MouseArea {
            anchors.fill: parent
            onClicked: screen.closeTutorial()
        }
    }
}
