import QtQuick
import Vellmoor

// The story's first frame, drawn as the video draws it (tools/art/make_story.py): the menu's own
// picture as tall as the video's 9:16 frame, between two mirror images of itself, the frame
// filling the view and cropped like the video. It stands in for the video until the player has
// drawn, at no cost: it is the picture the menu already holds, decoded at the size of `area`.
Item {
    id: root

    property Item area
    readonly property size decodedSize: area ? Qt.size(area.width, area.height) : Qt.size(0, 0)

    clip: true

    Item {
        id: frame
        readonly property real scale: Math.max(root.width / 9, root.height / 16)
        anchors.centerIn: parent
        width: 9 * scale
        height: 16 * scale

        Repeater {
            model: [-1, 0, 1]
            Image {
                required property int modelData
                height: frame.height
                width: height * 390 / 844
                x: (frame.width - width) / 2 + modelData * width
                mirror: modelData !== 0
                // The same address and size as the menu's background: the same decoded picture.
                sourceSize: root.decodedSize
                source: root.decodedSize.width > 0 && root.decodedSize.height > 0 ? Assets.image("Menu Screen") : ""
            }
        }
    }
}
