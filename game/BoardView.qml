import QtQuick
import Vellmoor

// The game's board: its grid of cells, whose taps go to the game's input.
Item {
    id: root

    property GameController game
    readonly property Board board: game ? game.board : null
    readonly property BoardInput input: game ? game.input : null
    property real cellSize: 60
    property bool isShaking: false

    implicitWidth: board ? board.cols * cellSize : 0
    implicitHeight: board ? board.rows * cellSize : 0

    BoardGrid {
        anchors.centerIn: parent
        board: root.board
        marks: root.input
        art: root.game ? root.game.art : null
        cellSize: root.cellSize
        isShaking: root.isShaking
        onCellPress: (isPressing, row, col) => root.input.handleCellPress(isPressing, row, col)
    }
}
