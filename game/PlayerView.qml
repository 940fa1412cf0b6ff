import QtQuick
import Vellmoor

// The piece of one cell: an animation chosen by side, selection and pending conversion. A changed
// choice starts a new animation from its beginning; an unchanged one keeps playing. Each pending
// conversion is its own choice, so two in a row on one cell each play and each end.
//
// A resting animation that has played to its end gives way to a still picture of its last frame:
// a Lottie player asked to paint again after its last frame (a new size or scale, a rebuilt scene)
// draws nothing, and the gem would vanish from a board that still holds it.
Item {
    id: root

    property int player: CellState.Empty
    property bool selected: false
    property int cellRow: 0
    property int cellCol: 0
    property PieceArt art

    readonly property var choice: art ? (art.revision, art.animationFor(cellRow, cellCol, player, selected))
                                      : ({ "name": "", "fast": false, "conversion": false, "serial": 0, "still": "" })
    readonly property string choiceKey: choice.name + "|" + choice.fast + "|" + choice.conversion + "|" + choice.serial
    // The animation on show, for tests and tools that look at what the cell draws.
    readonly property string shownAnimation: loader.item ? loader.item.animationName : ""
    // The animation is over and its last frame is on show as a picture.
    readonly property bool resting: loader.sourceComponent === stillComponent

    onChoiceKeyChanged: restart()
    Component.onCompleted: restart()

    function restart() {
        loader.sourceComponent = undefined
        if (choice.name !== "")
            loader.sourceComponent = animationComponent
    }

    // Runs after the player's own signal has returned: the player is destroyed by the switch.
    function rest(key) {
        if (key === choiceKey && loader.sourceComponent === animationComponent && String(choice.still) !== "")
            loader.sourceComponent = stillComponent
    }

    Loader {
        id: loader
        anchors.fill: parent
    }

    Component {
        id: animationComponent
        LottieView {
            id: view
            readonly property bool conversion: root.choice.conversion
            readonly property int serial: root.choice.serial
            animationName: root.choice.name
            ifActive: root.choice.fast
            contentMode: false
            isLoop: false
            onPlayedToEnd: {
                if (conversion) {
                    if (root.art)
                        root.art.conversionFinished(root.cellRow, root.cellCol, serial)
                } else {
                    Qt.callLater(root.rest, root.choiceKey)
                }
            }

            // Qt's player does not always report its end (it can stall on a frame it never
            // receives), so a resting look takes its still picture after the animation's length
            // at the latest.
            Connections {
                target: view.playback
                function onStartedChanged() {
                    if (view.conversion || !view.playback.started)
                        return
                    const key = root.choiceKey
                    Delay.after(view.playback.duration + 0.25, () => root.rest(key), view)
                }
            }
        }
    }

    Component {
        id: stillComponent
        // Every cell of a size shares one decoded picture per look.
        DrawnImage {
            readonly property string animationName: root.choice.name
            picture: root.choice.still
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
    }
}
