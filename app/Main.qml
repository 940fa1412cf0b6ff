import QtQuick
import QtQuick.Window

Window {
    id: window
    width: 390
    height: 844
    visible: true
    title: "Vellmoor"
    color: "#1d1238"

    Text {
        anchors.centerIn: parent
        text: "Vellmoor"
        color: "white"
        font.pixelSize: 42
        font.bold: true
    }
}
