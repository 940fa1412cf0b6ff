import QtQuick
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

    // A thin bar along each edge that shows where the view is while it moves and fades out after;
    // drawn here rather than with QtQuick.Controls' indicator, which would load Controls (about
    // 5 MB resident) with the first screen. Same place, size, colour and timing as that one.
    component Indicator: Rectangle {
        id: indicator
        required property bool vertical
        readonly property real position: vertical ? root.visibleArea.yPosition : root.visibleArea.xPosition
        readonly property real size: vertical ? root.visibleArea.heightRatio : root.visibleArea.widthRatio
        readonly property real track: (vertical ? root.height : root.width) - 4

        parent: root // over the content, not scrolled with it
        visible: root.showsScrollIndicator && size < 1.0
        x: vertical ? root.width - 4 : 2 + position * track
        y: vertical ? 2 + position * track : root.height - 4
        width: vertical ? 2 : size * track
        height: vertical ? size * track : 2
        color: Colors.scrollIndicator
        opacity: 0

        states: State {
            name: "moving"
            when: vertical ? root.movingVertically : root.movingHorizontally
            PropertyChanges { target: indicator; opacity: 0.75 }
        }
        transitions: Transition {
            from: "moving"
            SequentialAnimation {
                PauseAnimation { duration: 450 }
                NumberAnimation { property: "opacity"; to: 0; duration: 200 }
            }
        }
    }
    Indicator { vertical: true }
    Indicator { vertical: false }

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
