import QtQuick
import QtQuick.Controls
import Vellmoor

// The application's stack of screens over the menu, driven by the match state's path. Which
// screen each destination opens is decided here and nowhere else: `screenFor` names the screen,
// `propertiesFor` hands it what it needs. Going home is an empty path. Screens are named by address,
// so each is compiled and built when it first opens, not with the menu.
StackView {
    id: stack

    property var gameCenterManager: null
    property var languageManager: null

    function screenFor(entry) {
        switch (entry.destination) {
        case Destination.TutorialPage:
            return Qt.resolvedUrl("../../menu/TutorialView.qml")
        case Destination.GamePage:
            return Qt.resolvedUrl("../../game/GameView.qml")
        }
        return null
    }

    function propertiesFor(entry) {
        const properties = { "gameCenterManager": gameCenterManager, "languageManager": languageManager }
        switch (entry.destination) {
        case Destination.TutorialPage:
            properties.storyMode = entry.storyMode
            break
        case Destination.GamePage:
            properties.gameType = entry.gameType
            properties.rows = entry.rows
            properties.cols = entry.cols
            properties.obstacles = entry.obstacles
            break
        }
        return properties
    }

    // A screen hears that it goes before the next one comes.
    function leaveTop() {
        if (currentItem && depth > 1 && typeof currentItem.leave === "function")
            currentItem.leave()
    }

    PathFollower {
        id: follower
        gameCenterManager: stack.gameCenterManager
        onPopTo: (kept) => {
            while (stack.depth > kept + 1) {
                stack.leaveTop()
                stack.pop(StackView.Immediate)
            }
        }
        onPush: (entry) => {
            const screen = stack.screenFor(entry)
            if (screen)
                stack.push(screen, stack.propertiesFor(entry), StackView.Immediate)
        }
        onReplaceTop: (entry) => {
            const screen = stack.screenFor(entry)
            if (!screen)
                return
            stack.leaveTop()
            stack.replace(screen, stack.propertiesFor(entry), StackView.Immediate)
        }
    }

    Component.onCompleted: follower.follow()
}
