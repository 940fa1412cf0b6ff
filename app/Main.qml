import QtQuick
import QtQuick.Window
import Vellmoor

// The application's window: the main menu is its only content; the matchmaker sheet and the
// invitation prompt are presented over it.
Window {
    id: window
    width: 390
    height: 844
    visible: true
    title: "Vellmoor"
    color: "black"

    // The application's shared objects, from the root context.
    readonly property var matchState: gameCenterManager
    readonly property var languageManager: appLanguageManager

    MenuView {
        objectName: "menuView"
        anchors.fill: parent
        gameCenterManager: window.matchState
        languageManager: window.languageManager
    }

    // The matchmaker sheet, named by address: compiled and built when it first opens, not with the
    // menu, and gone again when it closes.
    Loader {
        objectName: "matchmakerSheet"
        anchors.fill: parent
        active: window.matchState !== null && window.matchState.isMatchmakingPresented
        source: Qt.resolvedUrl("../match/GameCenterView.qml")
        onLoaded: item.gameCenterManager = window.matchState
    }

    InvitePrompt {}
}
