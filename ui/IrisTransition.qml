import QtQuick
import Vellmoor

// Shows its content through a circle around the centre: when `shown` turns on the circle grows
// from the centre until everything shows, when it turns off the circle shrinks back to the centre
// and the content is gone. The circle's rim is soft, `blurRadius` points either way. Once the
// circle has stopped the content is drawn as it is, with nothing in between.
//     IrisTransition { anchors.fill: parent; shown: menu.showLevelMap; Image { ... } }
Item {
    id: root

    property bool shown: true
    property real blurRadius: 10
    property int duration: 550
    property int easingType: Easing.OutCubic
    default property alias content: holder.data

    // 0: nothing shows, 1: everything shows. Starts where `shown` says, without a transition.
    property real progress: shown ? 1 : 0
    readonly property bool moving: progress > 0 && progress < 1

    visible: progress > 0

    Behavior on progress {
        NumberAnimation {
            duration: root.duration
            easing.type: root.easingType
        }
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    ShaderEffectSource {
        id: snapshot
        anchors.fill: parent
        sourceItem: root.moving ? holder : null
        hideSource: root.moving
        visible: false
    }

    ShaderEffect {
        anchors.fill: parent
        visible: root.moving
        property variant source: snapshot
        property size itemSize: Qt.size(width, height)
        // Large enough at 1 that the soft rim has passed the corners.
        property real radius: root.progress * (Math.sqrt(width * width + height * height) / 2 + root.blurRadius)
        property real softness: root.blurRadius
        fragmentShader: "qrc:/ui/shaders/iris.frag.qsb"
    }
}
