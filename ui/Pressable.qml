import QtQuick

// What every kit button does under a finger: while `pressed` it shrinks a little about its centre,
// at once, so the tap is seen to land, and springs back more slowly when the finger lifts (a quick
// tap still shows a blip). `pressed` is set by whatever takes the button's taps.
Item {
    id: root

    property bool pressed: false

    scale: pressed ? 0.94 : 1
    Behavior on scale {
        NumberAnimation { duration: root.pressed ? 50 : 180; easing.type: Easing.OutQuad }
    }
}
