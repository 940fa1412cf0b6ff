import QtQuick
import Vellmoor

// Plays the bundled animation `animationName` fitted into the view: at 1.75 times its speed when
// `ifActive`, looping only when both `contentMode` and `isLoop`, otherwise once, after which
// `completion` (if any) runs and `playedToEnd` is emitted. The settings are read when the view is
// built; changing them later does not restart or alter the animation.
Item {
    id: root

    property string animationName
    property bool ifActive: false
    property bool contentMode: false
    property bool isLoop: false
    property var completion: null
    readonly property alias playback: playback
    readonly property alias surface: surface

    signal playedToEnd()

    LottiePlayback {
        id: playback
        onPlayedToEnd: {
            if (typeof root.completion === "function")
                root.completion()
            root.playedToEnd()
        }
    }

    LottieSurface {
        id: surface
        anchors.fill: parent
        playback: playback
    }

    Component.onCompleted: playback.start(animationName, ifActive, contentMode, isLoop)
}
