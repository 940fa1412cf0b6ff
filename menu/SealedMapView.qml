import QtQuick
import QtQuick.Window
import Vellmoor

// The card of a map the player has not reached yet: the chained map with its two lines.
Item {
    id: root

    property var languageManager: null

    readonly property real screenWidth: Window.window ? Window.window.width : Screen.width
    readonly property string language: languageManager ? languageManager.currentLanguage : "en"

    width: picture.width
    height: picture.height

    Image {
        id: picture
        width: LevelMap.mapWidthShare * root.screenWidth
        height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : width * 1.2
        source: Assets.image("sealedMap")
        // In points: Qt multiplies it by the screen's pixel ratio.
        sourceSize.width: Math.ceil(width)
    }

    Column {
        anchors.centerIn: parent
        spacing: 0

        OutlinedLabel {
            objectName: "sealedTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Localizer.text("SEALED", root.language)
            size: 30
        }
        Text {
            objectName: "sealedHint"
            width: 190
            text: Localizer.text("FINISH_MAP", root.language)
            font.family: "OrvaniteRegular"
            font.pixelSize: 16
            font.letterSpacing: 0.48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Qt.rgba(0.8, 0.8, 1.0, 1.0)
        }
    }
}
