import QtQuick
import Vellmoor

// The continue button of a won level: the card closes at once and the next level's game screen
// takes this one's place half a second later, starting with its countdown. The capsule face and the
// display lettering of the view kit, so it reads as a button like the menu's.
ButtonView {
    id: root

    property ResultOverlay result
    property var languageManager: null

    objectName: "continueButton"
    width: 199
    height: 46
    size: 24
    text: root.languageManager ? root.languageManager.localized("CONTINUE", root.languageManager.currentLanguage)
                               : "CONTINUE"

    pressed: tap.pressed

    TapHandler {
        id: tap
        gesturePolicy: TapHandler.WithinBounds
        onTapped: root.result.continueToNextLevel()
    }
}
