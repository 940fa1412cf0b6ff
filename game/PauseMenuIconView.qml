import QtQuick
import Vellmoor

// One icon tile of the pause card.
Rectangle {
    id: root

    property string imageName
    signal tapped()

    width: 59
    height: 44
    radius: 14
    color: Colors.named("AnotherPause")
    objectName: "pauseButton_" + imageName

    Image {
        anchors.centerIn: parent
        source: Assets.image(root.imageName)
        sourceSize: Qt.size(64, 64)
    }

    TapHandler {
        gesturePolicy: TapHandler.WithinBounds
        onTapped: root.tapped()
    }
}
