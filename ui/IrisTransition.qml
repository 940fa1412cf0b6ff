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
    // The item that holds the content, for content handed over after the iris is made.
    readonly property alias contentItem: holder

    // 0: nothing shows, 1: everything shows. Starts where `shown` says, without a transition.
    property real progress: shown ? 1 : 0
    readonly property bool moving: progress > 0 && progress < 1
    // Large enough at 1 that the soft rim has passed the corners.
    readonly property real radius: progress * (Math.sqrt(width * width + height * height) / 2 + blurRadius)
    // Qt Quick's software renderer draws no shader effects: there the moving circle is painted
    // from a still picture of the content, taken as the circle starts to move.
    readonly property bool painted: GraphicsInfo.api === GraphicsInfo.Software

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
        // While painted, the content stays in view until its picture is there, except on the way in
        // where nothing of it may show before the circle does.
        opacity: root.moving && root.painted && (root.shown || (painter.item && painter.item.ready)) ? 0 : 1
    }

    ShaderEffectSource {
        id: snapshot
        anchors.fill: parent
        sourceItem: root.moving && !root.painted ? holder : null
        hideSource: root.moving && !root.painted
        visible: false
    }

    ShaderEffect {
        anchors.fill: parent
        visible: root.moving && !root.painted
        property variant source: snapshot
        property size itemSize: Qt.size(width, height)
        property real radius: root.radius
        property real softness: root.blurRadius
        fragmentShader: "qrc:/ui/shaders/iris.frag.qsb"
    }

    Loader {
        id: painter
        anchors.fill: parent
        active: root.moving && root.painted
        sourceComponent: IrisPainter {
            source: holder
            radius: root.radius
            softness: root.blurRadius
        }
    }
}
