import QtQuick
import Vellmoor

// One side's number of pieces: heavy rounded digits in a pale lilac with a hard black shadow.
Item {
    id: root

    property int pieceCount: 0
    property real size: 30
    property real topPadding: 0

    implicitWidth: label.implicitWidth
    implicitHeight: topPadding + label.implicitHeight + 2
    width: implicitWidth
    height: implicitHeight

    Text {
        x: label.x
        y: label.y + 2
        text: label.text
        font: label.font
        color: "black"
    }
    Text {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.topPadding
        text: root.pieceCount.toString()
        horizontalAlignment: Text.AlignHCenter
        color: Qt.rgba(0.93, 0.93, 1.0, 1.0)
        font.family: "Comfortaa"
        font.pixelSize: root.size
        font.weight: Font.Black
        font.letterSpacing: 0.9
    }
}
