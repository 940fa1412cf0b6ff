import QtQuick
import Qt.labs.lottieqt
import Vellmoor

// A Lottie player fitted into its area with its proportions kept. The player paints at the
// fitted size, so the vector shapes stay crisp at any scale.
Item {
    id: root

    property LottiePlayback playback
    property bool autoPlay: true
    // A frame to hold (0 to 1 through the animation) instead of playing.
    property real stillAt: -1
    readonly property alias player: player

    readonly property real fit: playback && playback.animationWidth > 0 && width > 0 && height > 0
                                ? Math.min(width / playback.animationWidth, height / playback.animationHeight) : 0

    LottieAnimation {
        id: player

        // Qt's player renders frames ahead on its own thread from the moment it is loaded, and
        // its own start sends that thread back to the first frame while those frames are still
        // held: the thread then renders the same two frames again and again and the animation
        // stops for good on its third frame. Starting past every frame it can hold by then
        // leaves it nothing stale; the frames skipped last a few hundredths of a second.
        readonly property int playerLead: 2

        readonly property real scaleFactor: Math.max(root.fit, 0.01)
        readonly property real fittedWidth: root.playback ? root.playback.animationWidth * scaleFactor : 0
        readonly property real fittedHeight: root.playback ? root.playback.animationHeight * scaleFactor : 0

        anchors.centerIn: parent
        visible: root.fit > 0
        width: fittedWidth
        height: fittedHeight
        contentsScale: scaleFactor
        // Started by hand once loaded; see onStatusChanged.
        autoPlay: false
        // Loaded only once it has a size: a player loaded at size zero takes its canvas size.
        source: root.fit > 0 ? root.playback.source : ""
        readonly property int wantedFrameRate: root.playback && root.playback.frameRate > 0 ? root.playback.frameRate : 30
        frameRate: wantedFrameRate
        loops: root.playback ? root.playback.loops : 1
        onFinished: if (root.playback) root.playback.playerFinished()
        onStatusChanged: {
            if (status !== LottieAnimation.Ready)
                return
            width = Qt.binding(() => fittedWidth)
            height = Qt.binding(() => fittedHeight)
            // Loading sets the rate written in the file; a faster view asks for its own again.
            frameRate = Qt.binding(() => wantedFrameRate)
            if (root.stillAt >= 0)
                gotoAndStop(Math.round(startFrame + (endFrame - startFrame) * root.stillAt))
            else if (root.autoPlay)
                gotoAndPlay(Math.min(startFrame + playerLead, endFrame))
        }
    }
}
