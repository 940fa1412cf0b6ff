import QtQuick
import Vellmoor

// The alert shown when the online opponent has gone. Its texts are plain, not looked up.
Item {
    id: root

    signal accepted()

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.4)
        TapHandler {}
    }

    Rectangle {
        anchors.centerIn: parent
        width: 270
        height: column.implicitHeight
        radius: 14
        color: Qt.rgba(0.95, 0.95, 0.97, 0.97)

        Column {
            id: column
            width: parent.width

            Item { width: 1; height: 18 }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Player disconnected"
                font.pixelSize: 17
                font.bold: true
                color: "black"
            }
            Item { width: 1; height: 4 }
            Text {
                width: parent.width - 32
                x: 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "The other player disconnected from the match!"
                font.pixelSize: 13
                color: "black"
            }
            Item { width: 1; height: 18 }
            Rectangle { width: parent.width; height: 1; color: Qt.rgba(0, 0, 0, 0.15) }
            Item {
                objectName: "alertOk"
                width: parent.width
                height: 44
                Text {
                    anchors.centerIn: parent
                    text: "OK"
                    font.pixelSize: 17
                    color: "#0a84ff"
                }
                TapHandler { onTapped: root.accepted() }
            }
        }
    }
}
