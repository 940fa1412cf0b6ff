import QtQuick
import Vellmoor

// The grid of cells that the game and the tutorial draw alike. `marks` is the object that holds the
// selection and the pressed cell and says which cells a selected piece can clone or jump to (the
// game's BoardInput, the tutorial's model). Each cell takes the finger the way a long press that
// never completes would: pressing marks it, and lifting the finger, sliding more than 10 points away
// or a cancelled touch counts as the tap on that cell; both ends are told through `cellPress`.
Grid {
    id: root

    property Board board
    property QtObject marks
    property PieceArt art
    property real cellSize: 60
    property bool isShaking: false

    signal cellPress(bool isPressing, int row, int col)

    columns: board ? board.cols : 1
    spacing: 0

    Repeater {
        model: root.board

        delegate: Item {
            id: slot
            required property int index
            required property int row
            required property int col
            required property int cellState

            readonly property bool isSelected: root.marks.selectedRow === row && root.marks.selectedCol === col
            readonly property bool hasSelection: root.marks.selectedRow >= 0

            width: root.cellSize
            height: root.cellSize
            // The selection ring reaches over the neighbouring cells.
            z: isSelected ? 1 : 0

            CellView {
                anchors.centerIn: parent
                cellWidth: root.cellSize
                cellState: slot.cellState
                cellRow: slot.row
                cellCol: slot.col
                isSelected: slot.isSelected
                highlighted: slot.hasSelection && root.marks.isCloneTarget(slot.row, slot.col)
                outerHighlighted: slot.hasSelection && root.marks.isJumpTarget(slot.row, slot.col)
                isPressed: root.marks.pressedRow === slot.row && root.marks.pressedCol === slot.col
                isShaking: root.isShaking
                selectedUnselectedImage: root.art.cellPicture(slot.index)
                art: root.art
            }

            MouseArea {
                anchors.fill: parent
                property point start
                property bool down: false

                function release() {
                    if (!down)
                        return
                    down = false
                    root.cellPress(false, slot.row, slot.col)
                }

                onPressed: (mouse) => {
                    start = Qt.point(mouse.x, mouse.y)
                    down = true
                    root.cellPress(true, slot.row, slot.col)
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
