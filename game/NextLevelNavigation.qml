import QtQuick
import Vellmoor

// The continue button of a won level: the card closes at once and the next level's game screen
// takes this one's place half a second later, starting with its countdown.
Rectangle {
    id: root

    property ResultOverlay result
    property var languageManager: null

    objectName: "continueButton"
    width: 199
    height: 42
    radius: 14
    color: Qt.rgba(0.48, 0.40, 0.98, 1)

    Text {
        anchors.centerIn: parent
        width: 122
        height: 22
        text: root.languageManager ? root.languageManager.localized("CONTINUE", root.languageManager.currentLanguage)
                                   : "CONTINUE"
        font.family: "OrvaniteRegular"
        font.pixelSize: 24
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Qt.rgba(0.83, 0.85, 1.0, 1)
    }

    TapHandler {
        gesturePolicy: TapHandler.WithinBounds
        onTapped: root.result.continueToNextLevel()
    }
}
