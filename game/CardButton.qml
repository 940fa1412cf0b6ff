import QtQuick
import Vellmoor

// A pill button of the pause and result cards: an icon on a violet tile that reports a tap and,
// like every button of the kit, shrinks and darkens while a finger holds it.
Pressable {
    id: root

    property string imageName
    signal tapped()

    pressed: tap.pressed

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Colors.named("AnotherPause")
    }
    CardIcon {
        anchors.centerIn: parent
        name: root.imageName
    }
    PressShade {
        anchors.fill: parent
        radius: 14
        pressed: root.pressed
    }

    TapHandler {
        id: tap
        gesturePolicy: TapHandler.WithinBounds
        onTapped: root.tapped()
    }
}
