import QtQuick
import Vellmoor

// Plays the bundled animation `lottieFile` at normal speed with the given loop mode
// (LottiePlayback.PlayOnce or LottiePlayback.Loop), fitted into the view, without a completion.
Item {
    id: root

    property string lottieFile
    property int loopMode: LottiePlayback.PlayOnce
    readonly property alias playback: playback

    LottiePlayback { id: playback }

    LottieSurface {
        anchors.fill: parent
        playback: playback
    }

    Component.onCompleted: playback.startWithMode(lottieFile, loopMode)
}
