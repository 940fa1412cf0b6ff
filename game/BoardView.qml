import QtQuick
import Vellmoor

// The grid of cells. Each cell takes the finger the way a long press that never completes would:
// pressing marks it, and lifting the finger, sliding more than 10 points away or a cancelled touch
// counts as the tap on that cell.
Item {
    id: root

    property GameController game
    readonly property Board board: game ? game.board : null
    readonly property BoardInput input: game ? game.input : null
    property real cellSize: 60
    property bool isShaking: false

    implicitWidth: board ? board.cols * cellSize : 0
    implicitHeight: board ? board.rows * cellSize : 0

    Grid {
        anchors.centerIn: parent
        columns: root.board ? root.board.cols : 1
        spacing: 0

        Repeater {
            model: root.board

            delegate: Item {
                id: slot
                required property int index
                required property int row
                required property int col
                required property int cellState

                width: root.cellSize
                height: root.cellSize
                // The selection ring reaches over the neighbouring cells.
                z: root.input.selectedRow === row && root.input.selectedCol === col ? 1 : 0

                CellView {
                    anchors.centerIn: parent
                    cellWidth: root.cellSize
                    cellState: slot.cellState
                    cellRow: slot.row
                    cellCol: slot.col
                    isSelected: root.input.selectedRow === slot.row && root.input.selectedCol === slot.col
                    highlighted: root.input.selectedRow >= 0 && root.input.isCloneTarget(slot.row, slot.col)
                    outerHighlighted: root.input.selectedRow >= 0 && root.input.isJumpTarget(slot.row, slot.col)
                    isPressed: root.input.pressedRow === slot.row && root.input.pressedCol === slot.col
                    isShaking: root.isShaking
                    selectedUnselectedImage: root.game.art.cellPicture(slot.index)
                    art: root.game.art
                }

                MouseArea {
                    anchors.fill: parent
                    property point start
                    property bool down: false

                    function release() {
                        if (!down)
                            return
                        down = false
                        root.input.handleCellPress(false, slot.row, slot.col)
                    }

                    onPressed: (mouse) => {
                        start = Qt.point(mouse.x, mouse.y)
                        down = true
                        root.input.handleCellPress(true, slot.row, slot.col)
                    }
                    onPositionChanged: (mouse) => {
                        if (down && Math.hypot(mouse.x - start.x, mouse.y - start.y) > 10)
                            release()
                    }
                    onReleased: release()
                    onCanceled: release()
                }
            }
        }
    }
}
