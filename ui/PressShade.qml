import QtQuick
import Vellmoor

// The darkening laid over a button's face while a finger holds it; shaped by the face's radius.
Rectangle {
    id: root

    property bool pressed: false

    color: Colors.pressedShade
    opacity: pressed ? 1 : 0
    Behavior on opacity {
        NumberAnimation { duration: root.pressed ? 50 : 180 }
    }
}
