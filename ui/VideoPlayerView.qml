import QtQuick
import QtMultimedia
import Vellmoor

// The story video, filling the view (cropped to keep its proportions), played once without
// controls. `videoEnd` is emitted once when it ends; a missing video plays nothing and never ends.
Item {
    id: root

    property url source: Assets.video("story")
    readonly property alias story: story
    readonly property alias player: player
    signal videoEnd()

    // Qt Quick's software renderer draws nothing of a VideoOutput: there the frames are painted.
    readonly property bool painted: GraphicsInfo.api === GraphicsInfo.Software

    StoryVideo {
        id: story
        requested: root.source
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
    }

    VideoOutput {
        id: output
        anchors.fill: parent
        visible: !root.painted
        fillMode: VideoOutput.PreserveAspectCrop
    }

    Loader {
        id: paintedOutput
        anchors.fill: parent
        active: root.painted
        sourceComponent: PaintedVideoOutput {}
    }

    Component.onCompleted: {
        if (story.playable.toString() !== "")
            player.play()
    }
}
