import QtQuick
import QtMultimedia
import Vellmoor

// The story video, filling the view (cropped to keep its proportions), played once without
// controls. `videoEnd` is emitted once when it ends, or when it cannot play (`StoryVideo` decides).
// Made before it is shown, with `playing` off, it loads and holds its first frame until `playing`
// turns on, so that it starts at once; `poster`, a drawing of that first frame, stands in for it
// until the player has drawn a frame of its own.
Item {
    id: root

    property url source: Assets.video("story")
    property Component poster
    property bool playing: true
    readonly property alias story: story
    readonly property alias player: player
    // A frame of the video is drawn (else the poster, or nothing, shows).
    readonly property bool showsFrame: painted ? paintedOutput.item !== null && paintedOutput.item.hasFrame
                                               : outputHasFrame
    signal videoEnd()

    // Qt Quick's software renderer draws nothing of a VideoOutput: there the frames are painted.
    readonly property bool painted: GraphicsInfo.api === GraphicsInfo.Software
    property bool outputHasFrame: false

    StoryVideo {
        id: story
        requested: root.source
        playing: root.playing
        frameShown: root.showsFrame
        onEnded: root.videoEnd()
    }

    MediaPlayer {
        id: player
        source: story.playable
        videoOutput: root.painted && paintedOutput.item ? paintedOutput.item.videoSink : output
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.EndOfMedia)
                story.playerReachedEnd()
        }
        onErrorOccurred: (error, errorString) => story.playerFailed(errorString)
    }

    Loader {
        objectName: "poster"
        anchors.fill: parent
        active: !root.showsFrame
        sourceComponent: root.poster
    }

    VideoOutput {
        id: output
        anchors.fill: parent
        visible: !root.painted
        fillMode: VideoOutput.PreserveAspectCrop
    }
    Connections {
        target: root.painted || root.outputHasFrame ? null : output.videoSink
        function onVideoFrameChanged() { root.outputHasFrame = true }
    }

    Loader {
        id: paintedOutput
        anchors.fill: parent
        active: root.painted
        sourceComponent: PaintedVideoOutput {}
    }

    function run() {
        if (story.playable.toString() === "")
            return
        if (playing)
            player.play()
        else
            player.pause()
    }
    onPlayingChanged: run()
    Component.onCompleted: run()
}
