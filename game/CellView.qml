import QtQuick
import Vellmoor

// One board cell: its picture, the piece, the clone and jump marks and the selection ring. An
// obstacle draws nothing, so it is a gap in the grid. A piece fades in and out over the board's
// 0.5 s move.
Item {
    id: root

    property int cellState: CellState.Empty
    property bool isSelected: false
    property bool highlighted: false
    property bool outerHighlighted: false
    property real cellWidth: 60
    property bool isPressed: false
    property bool isShaking: false
    property int cellRow: 0
    property int cellCol: 0
    property string selectedUnselectedImage: "Unselected cell 1"
    property PieceArt art

    readonly property bool holdsPiece: cellState === CellState.Player1 || cellState === CellState.Player2
    // The side last seen here, so a piece that leaves can fade out as itself.
    property int shownPlayer: CellState.Empty
    onCellStateChanged: if (holdsPiece) shownPlayer = cellState
    Component.onCompleted: if (holdsPiece) shownPlayer = cellState

    width: cellWidth
    height: cellWidth
    visible: cellState !== CellState.Obstacle

    DrawnImage {
        anchors.centerIn: parent
        width: root.cellWidth
        height: root.cellWidth + 6
        picture: Assets.image(root.selectedUnselectedImage)
        fillMode: Image.PreserveAspectFit
    }

    Item {
        id: piece
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4
        width: root.cellWidth
        height: root.cellWidth
        scale: root.isPressed ? 0.9 : 1.0
        opacity: root.holdsPiece ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
        transform: ShakeEffect {
            id: shake
            amount: 10
            shakesPerUnit: 3
            animatableData: root.cellState === CellState.Player1 && root.isShaking ? 1 : 0
            Behavior on animatableData { NumberAnimation { duration: 500 } }
        }

        PlayerView {
            anchors.fill: parent
            player: root.holdsPiece ? root.cellState : root.shownPlayer
            selected: root.isSelected
            cellRow: root.cellRow
            cellCol: root.cellCol
            art: root.art
        }
    }

    DrawnImage {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -5
        width: root.cellWidth - 2.9
        height: width
        visible: root.cellState === CellState.Empty && (root.highlighted || root.outerHighlighted)
        picture: Assets.image(root.highlighted ? "Highlighted" : "OuterHighlighted")
        fillMode: Image.PreserveAspectFit
    }

    DrawnImage {
        anchors.centerIn: parent
        width: root.cellWidth + 30
        height: width
        visible: root.isSelected
        z: 1
        picture: Assets.image(root.shownPlayer === CellState.Player2 ? "EllipseBlue" : "EllipseRed")
        fillMode: Image.PreserveAspectCrop
        // Stands in for the overlay blend: the ring lights the cell without hiding it.
        opacity: 0.9
    }
}
