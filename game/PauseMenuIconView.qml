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

    CardIcon {
        anchors.centerIn: parent
        name: root.imageName
    }

    TapHandler {
        gesturePolicy: TapHandler.WithinBounds
        onTapped: root.tapped()
    }
}
