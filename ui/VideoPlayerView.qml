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

    StoryVideo {
        id: story
        requested: root.source
        onEnded: root.videoEnd()
    }

    MediaPlayer {
        id: player
        source: story.playable
        videoOutput: output
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.EndOfMedia)
                story.playerReachedEnd()
        }
    }

    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
    }

    Component.onCompleted: {
        if (story.playable.toString() !== "")
            player.play()
    }
}
