import QtQuick
import Vellmoor

// An alert in the game's style, for the game's own questions and the platform's alike: the screen
// dimmed behind it and closed to touches, a card that springs in as the other pop-ups do, a title
// in the display style, a message, an optional note, and the actions (AlertAction) one under the
// other in the order they are given. Every text is plain, so a name from outside shows as it was
// written.
Item {
    id: root

    property bool shown: false
    property string title
    property string message
    // A smaller line under the message; nothing when empty.
    property string note
    // Drawn above the title when given (a player's initial).
    property Component badge: null
    default property alias actions: actionColumn.data

    // Gone at once when it closes, as the other pop-ups are.
    visible: shown

    // An alert built only when it opens is made already shown: the card still springs in, from the
    // moment the alert is complete.
    property bool complete: false
    Component.onCompleted: complete = true

    Rectangle {
        objectName: "alertDimming"
        anchors.fill: parent
        color: Colors.dimming
        MouseArea { anchors.fill: parent }
    }

    Item {
        id: card
        objectName: "alertCard"

        readonly property real padding: 24

        anchors.centerIn: parent
        width: Math.min(root.width - 48, 320)
        height: column.implicitHeight + 2 * padding
        scale: 0

        states: State {
            name: "shown"
            when: root.shown && root.complete
            PropertyChanges { target: card; scale: 1 }
        }
        transitions: [
            Transition {
                to: "shown"
                NumberAnimation { property: "scale"; duration: 500; easing.type: Easing.OutBack; easing.overshoot: 1.1 }
            },
            Transition {
                from: "shown"
                NumberAnimation { property: "scale"; duration: 1 }
            }
        ]

        // The hard shadow and the outline of the kit's faces, around a card of the pop-ups' purple.
        Rectangle {
            x: -4
            y: 0
            width: parent.width + 8
            height: parent.height + 8
            radius: body.radius + 4
            color: Colors.outline
        }
        Rectangle {
            id: body
            anchors.fill: parent
            anchors.margins: -4
            radius: 36
            color: Colors.named("AnotherPause")
            border.width: 4
            border.color: Colors.outline
        }
        MouseArea { anchors.fill: parent }

        Column {
            id: column
            x: card.padding
            y: card.padding
            width: card.width - 2 * card.padding
            spacing: 14

            Loader {
                anchors.horizontalCenter: parent.horizontalCenter
                active: root.badge !== null
                visible: active
                sourceComponent: root.badge
            }
            TextView {
                objectName: "alertTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                wrapWidth: parent.width
                text: KitRules.withoutLoneLastCharacter(root.title)
                size: 26
            }
            Text {
                objectName: "alertMessage"
                width: parent.width
                visible: text.length > 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: KitRules.withoutLoneLastCharacter(root.message)
                color: Colors.letters
                font.family: "OrvaniteRegular"
                font.pixelSize: 18
            }
            Text {
                objectName: "alertNote"
                width: parent.width
                visible: text.length > 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: KitRules.withoutLoneLastCharacter(root.note)
                color: Colors.cardText
                font.family: "OrvaniteRegular"
                font.pixelSize: 15
            }
            Column {
                id: actionColumn
                width: parent.width
                topPadding: 6
                spacing: 18
            }
        }
    }
}
