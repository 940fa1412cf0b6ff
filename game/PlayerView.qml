import QtQuick
import Vellmoor

// The piece of one cell: an animation chosen by side, selection and pending conversion. A changed
// choice starts a new animation from its beginning; an unchanged one keeps playing.
Item {
    id: root

    property int player: CellState.Empty
    property bool selected: false
    property int cellRow: 0
    property int cellCol: 0
    property PieceArt art

    readonly property var choice: art ? (art.revision, art.animationFor(cellRow, cellCol, player, selected))
                                      : ({ "name": "", "fast": false, "conversion": false })
    readonly property string choiceKey: choice.name + "|" + choice.fast + "|" + choice.conversion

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
            animationName: root.choice.name
            ifActive: root.choice.fast
            contentMode: false
            isLoop: false
            onPlayedToEnd: {
                if (conversion && root.art)
                    root.art.conversionFinished(root.cellRow, root.cellCol)
            }
        }
    }
}
