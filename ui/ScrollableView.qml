import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Vellmoor

// A scroll container that writes every scroll position back into `offset` and, when `offset` is
// changed from outside, moves there: one second later, animated over a share of
// `animationDuration` that grows with the distance (a quarter at least, all of it for a screen
// height or more). `stopScrolling` halts a running scroll where it is; `disableScroll` turns user
// scrolling off; `scaleAction`, when set, receives the pinch scale on every change.
Flickable {
    id: root

    property point offset: Qt.point(0, 0)
    property real animationDuration: 0
    property bool showsScrollIndicator: true
    property int axis: Qt.Vertical
    property var scaleAction: null
    property bool disableScroll: false
    property bool stopScrolling: false
    default property alias content: holder.data
    readonly property alias driver: driver
    // A move toward `offset` is under way.
    readonly property alias autoScrolling: move.running

    signal scrolled(point offset)

    clip: true
    interactive: !disableScroll
    flickableDirection: axis === Qt.Vertical ? Flickable.VerticalFlick : Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: axis === Qt.Vertical ? width : holder.childrenRect.width
    contentHeight: axis === Qt.Vertical ? holder.childrenRect.height : height

    Item {
        id: holder
        width: root.axis === Qt.Vertical ? root.width : childrenRect.width
        height: root.axis === Qt.Vertical ? childrenRect.height : root.height
    }

    ScrollIndicator.vertical: ScrollIndicator { visible: root.showsScrollIndicator }
    ScrollIndicator.horizontal: ScrollIndicator { visible: root.showsScrollIndicator }

    ScrollDriver {
        id: driver
        animationDuration: root.animationDuration
        vertical: root.axis === Qt.Vertical
        screenHeight: Screen.height > 0 ? Screen.height : 800
        onStopRequested: {
            move.stop()
            root.cancelFlick()
        }
        onJumpRequested: (target) => root.place(target)
        onMoveRequested: (target, seconds) => {
            move.stop()
            move.to = root.axis === Qt.Vertical ? target.y : target.x
            move.property = root.axis === Qt.Vertical ? "contentY" : "contentX"
            move.duration = seconds * 1000
            move.start()
        }
    }

    NumberAnimation {
        id: move
        target: root
        easing.type: Easing.InOutQuad
    }

    PinchHandler {
        target: null
        enabled: typeof root.scaleAction === "function"
        onActiveScaleChanged: if (active) root.scaleAction(activeScale)
    }

    function place(target) {
        if (contentX !== target.x)
            contentX = target.x
        if (contentY !== target.y)
            contentY = target.y
    }

    function writeBack() {
        const current = Qt.point(contentX, contentY)
        if (offset !== current)
            offset = current
        scrolled(current)
    }

    // A finger on the content takes over from a move under way.
    onDraggingChanged: if (dragging) move.stop()
    onContentXChanged: writeBack()
    onContentYChanged: writeBack()
    onOffsetChanged: driver.update(Qt.point(contentX, contentY), offset, stopScrolling)
    onStopScrollingChanged: if (stopScrolling) driver.update(Qt.point(contentX, contentY), offset, true)
}
