import QtQuick
import QtQuick.Window
import Vellmoor

// The screen on which one game is played. The game loop and every decision live in
// GameController; this file lays the screen out and forwards touches.
Item {
    id: root

    property var gameCenterManager: null
    property var languageManager: null
    property int gameType: GameType.Ai
    property int rows: 4
    property int cols: 3
    property var obstacles: []
    readonly property GameController game: game

    // Screens of at most 667 points get the tighter top paddings.
    readonly property bool compact: GameRules.isCompactScreen(height)
    // The board between the turn-time bar and the decoration at the foot of the screen.
    readonly property var placement: GameRules.placeBoard(width, height, rows, cols,
        topSection.y + topSection.height, bottomDecoration.y, bottomDecoration.height)
    readonly property real cellSize: placement.side
    readonly property bool cardShown: game.showPauseMenu || game.showWinMenu

    // The navigation calls this before the screen is replaced or removed.
    function leave() {
        game.handleDisappear()
    }

    GameController {
        id: game
        gameCenterManager: root.gameCenterManager
        gameType: root.gameType
        rows: root.rows
        cols: root.cols
        obstacles: root.obstacles
    }

    Component.onCompleted: game.handleAppear()
    Component.onDestruction: game.handleDisappear()

    // 1. Background: covers the whole screen at every phone shape; a screen wider than the
    // picture trims a little of the sky and the ground rather than showing bands at the sides.
    DrawnImage {
        anchors.fill: parent
        picture: Assets.image("backgroundImage")
        fillMode: Image.PreserveAspectCrop
    }

    // 2. Header and turn-time bar.
    Column {
        id: topSection
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: root.compact ? 20 : 70
        spacing: 6

        Item {
            id: header
            width: parent.width
            height: Math.max(redSide.height, blueSide.height)
            opacity: root.cardShown ? 0 : 1

            Column {
                id: redSide
                anchors.left: parent.left
                anchors.leftMargin: 20
                spacing: 0
                DrawnImage {
                    objectName: "redEye"
                    width: 55
                    height: 55
                    picture: Assets.image(game.playerOneTurnShown ? "Red Eye Open" : "Red Eye Closed")
                }
                PieceCountView {
                    objectName: "redCount"
                    anchors.horizontalCenter: parent.horizontalCenter
                    topPadding: 5
                    pieceCount: game.playerOneCount
                    size: game.isOnline ? 25 : 30
                }
                PlayerName {
                    objectName: "redName"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: game.isOnline
                    text: game.redName
                }
            }

            DrawnImage {
                objectName: "pauseButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6
                width: 74
                height: 50
                visible: !game.showWinMenu
                picture: Assets.image("Pause button")
                MouseArea {
                    anchors.fill: parent
                    enabled: !root.cardShown
                    onClicked: game.togglePause()
                }
            }

            Column {
                id: blueSide
                anchors.right: parent.right
                anchors.rightMargin: 20
                spacing: 0
                DrawnImage {
                    objectName: "blueEye"
                    width: 55
                    height: 55
                    picture: Assets.image(game.playerTwoTurnShown ? "Blue Eye Open" : "Blue Eye Closed")
                }
                PieceCountView {
                    objectName: "blueCount"
                    anchors.horizontalCenter: parent.horizontalCenter
                    topPadding: 5
                    pieceCount: game.playerTwoCount
                    size: game.isOnline ? 25 : 30
                }
                PlayerName {
                    objectName: "blueName"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: game.isOnline
                    text: game.blueName
                }
            }
        }

        TimeBarView {
            objectName: "timeBar"
            opacity: header.opacity
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 5
            anchors.rightMargin: 5
            height: 25
            remainingTime: game.remainingTime
            totalTime: game.turnSeconds
            fill: game.timeBarFill
        }
    }

    // 3. The board with its lights and shadow over it. It takes touches only while the game is in
    // play (not during the countdown, behind a card or once the game is over).
    BoardView {
        id: boardView
        objectName: "boardView"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.placement.top + root.rows * root.cellSize / 2 - height / 2
        width: implicitWidth
        height: Math.min(implicitHeight, root.height * 0.7)
        game: game
        cellSize: root.cellSize
        enabled: game.boardInPlay
    }
    DrawnImage {
        anchors.fill: boardView
        anchors.margins: -root.cellSize * 0.3
        picture: Assets.image("Lights")
        opacity: 0.35
    }
    // A vignette without an edge: decoded at a quarter of the size it is drawn and stretched, it
    // differs from the full picture by less than one level of 255 anywhere on screen, for a
    // sixteenth of the memory.
    Image {
        objectName: "boardShadow"
        anchors.fill: boardView
        anchors.margins: -root.cellSize * 0.3
        // Given once the board has its size, as DrawnImage does, and from the size asked for:
        // `sourceSize` reads back the size decoded, and a source following it would set itself
        // again as it loads.
        readonly property size decodeSize: Qt.size(Math.ceil(width / 4), Math.ceil(height / 4))
        sourceSize: decodeSize
        source: decodeSize.width > 0 && decodeSize.height > 0 ? Assets.image("Shadow") : ""
        opacity: 0.5
    }

    // 10. Bottom decoration (drawn under the overlays).
    DrawnImage {
        id: bottomDecoration
        objectName: "bottomDecoration"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -(root.compact ? 65 : 45)
        width: root.width
        height: width * 150 / 390
        picture: Assets.image("Bottom")
        fillMode: Image.PreserveAspectFit
    }

    // 9. Drifting particles over the play area; they take no touches.
    SparkleView {
        objectName: "particles"
        anchors.fill: parent
        animationName: "particles"
    }

    // 4. Dimming behind the pause card; a tap on it closes the card.
    Rectangle {
        objectName: "pauseDimming"
        anchors.fill: parent
        visible: game.showPauseMenu
        color: Qt.rgba(0, 0, 0, 0.65)
        MouseArea {
            anchors.fill: parent
            onClicked: game.closePauseCard()
        }
    }

    // 5. Dimming behind the result overlay.
    Loader {
        anchors.fill: parent
        active: game.showWinMenu
        sourceComponent: Item {
            Component.onCompleted: game.startResultDimming()
            Component.onDestruction: game.endResultDimming()
            // The layer stands between the finger and the finished board, dimmed or not yet.
            MouseArea {
                anchors.fill: parent
            }
            Rectangle {
                anchors.fill: parent
                color: Qt.rgba(0, 0, 0, 0.65)
                opacity: game.showOverLay ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 350 } }
            }
        }
    }

    // 6. The header over the dimming while a card shows.
    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 160
        visible: root.cardShown

        DrawnImage {
            x: 20
            y: root.compact ? 17 : 70
            width: 55
            height: 55
            picture: Assets.image("Red Eye Open")
        }
        PieceCountView {
            x: 90
            y: root.compact ? 25 : 73
            pieceCount: game.playerOneCount
            size: 30
        }
        HeartView {
            objectName: "headerHearts"
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.compact ? 15 : 70
        }
        PieceCountView {
            anchors.right: parent.right
            anchors.rightMargin: 90
            y: root.compact ? 25 : 73
            pieceCount: game.playerTwoCount
            size: 30
        }
        DrawnImage {
            anchors.right: parent.right
            anchors.rightMargin: 20
            y: root.compact ? 17 : 70
            width: 55
            height: 55
            picture: Assets.image("Blue Eye Open")
        }
    }

    // 7. The pause card, springing to full size when shown and gone at once when hidden.
    Loader {
        id: pauseCard
        objectName: "pauseCard"
        anchors.fill: parent
        // Built the first time the card opens, then kept.
        active: false
        onVisibleChanged: if (visible) active = true
        sourceComponent: PauseMenuView {
            menu: game.pauseMenu
            languageManager: root.languageManager
        }
        visible: scale > 0
        scale: 0
        states: State {
            name: "shown"
            when: game.showPauseMenu
            PropertyChanges { target: pauseCard; scale: 1 }
        }
        transitions: [
            Transition {
                to: "shown"
                NumberAnimation { property: "scale"; duration: 500; easing.type: Easing.OutBack; easing.overshoot: 1.1 }
            },
            Transition {
                from: "shown"
                NumberAnimation { property: "scale"; duration: 1 }
            }
        ]
    }

    // 8. The start countdown.
    Loader {
        anchors.fill: parent
        active: root.gameCenterManager ? root.gameCenterManager.isCountDownVisible : false
        sourceComponent: CountDownView {
            objectName: "countDown"
            countDown: game.countDown
        }
    }

    // 11. The result overlay, in front of everything.
    Loader {
        objectName: "resultOverlay"
        anchors.fill: parent
        z: 1
        active: game.showWinMenu
        sourceComponent: PopUpWinView {
            result: game.result
            languageManager: root.languageManager
        }
    }

    // 12. The disconnect alert.
    DisconnectAlert {
        objectName: "disconnectAlert"
        anchors.fill: parent
        z: 2
        shown: game.showAlert
        onAccepted: game.acknowledgeDisconnect()
    }
}
