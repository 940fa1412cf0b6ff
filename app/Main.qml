import QtQuick
import QtQuick.Window
import Vellmoor

// The application's window: its root stack of screens, the main menu first and every other screen
// pushed over it by the match state's path; the matchmaker sheet and the invitation prompt are
// presented over the stack.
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

    RootNavigation {
        objectName: "navigation"
        anchors.fill: parent
        gameCenterManager: window.matchState
        languageManager: window.languageManager
        // Sized and kept by the stack.
        initialItem: MenuView {
            objectName: "menuView"
            gameCenterManager: window.matchState
            languageManager: window.languageManager
        }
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
