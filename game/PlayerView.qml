import QtQuick
import Vellmoor

// The piece of one cell: an animation chosen by side, selection and pending conversion. A changed
// choice starts a new animation from its beginning; an unchanged one keeps playing. Each pending
// conversion is its own choice, so two in a row on one cell each play and each end.
Item {
    id: root

    property int player: CellState.Empty
    property bool selected: false
    property int cellRow: 0
    property int cellCol: 0
    property PieceArt art

    readonly property var choice: art ? (art.revision, art.animationFor(cellRow, cellCol, player, selected))
                                      : ({ "name": "", "fast": false, "conversion": false, "serial": 0 })
    readonly property string choiceKey: choice.name + "|" + choice.fast + "|" + choice.conversion + "|" + choice.serial
    // The animation on show, for tests and tools that look at what the cell draws.
    readonly property string shownAnimation: loader.item ? loader.item.animationName : ""

    onChoiceKeyChanged: restart()
    Component.onCompleted: restart()

    function restart() {
        loader.sourceComponent = undefined
        if (choice.name !== "")
            loader.sourceComponent = animationComponent
    }

    Loader {
        id: loader
        anchors.fill: parent
    }

    Component {
        id: animationComponent
        LottieView {
            readonly property bool conversion: root.choice.conversion
            readonly property int serial: root.choice.serial
            animationName: root.choice.name
            ifActive: root.choice.fast
            contentMode: false
            isLoop: false
            onPlayedToEnd: {
                if (conversion && root.art)
                    root.art.conversionFinished(root.cellRow, root.cellCol, serial)
            }
        }
    }
}
