import QtQuick
import QtQuick.Controls
import Vellmoor

// The application's stack of screens over its root, driven by the match state's path: a game
// entry pushes a game screen, the next level replaces it, and an empty path returns to the root.
// Pages other than games are looked up in `pages` (page name to Component), which the menu fills.
StackView {
    id: stack

    property var gameCenterManager: null
    property var languageManager: null
    property var pages: ({})

    function componentFor(entry) {
        if (entry.page === "game")
            return gameScreen
        return pages[entry.page] || null
    }

    function propertiesFor(entry) {
        const properties = { "gameCenterManager": gameCenterManager, "languageManager": languageManager }
        if (entry.page === "game") {
            properties.gameType = entry.gameType
            properties.rows = entry.rows
            properties.cols = entry.cols
            properties.obstacles = entry.obstacles
        }
        if (entry.storyMode !== undefined)
            properties.storyMode = entry.storyMode
        return properties
    }

    function openLevel(level) {
        follower.openLevel(level)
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
            const component = stack.componentFor(entry)
            if (component)
                stack.push(component, stack.propertiesFor(entry), StackView.Immediate)
        }
        onReplaceTop: (entry) => {
            const component = stack.componentFor(entry)
            if (!component)
                return
            stack.leaveTop()
            stack.replace(component, stack.propertiesFor(entry), StackView.Immediate)
        }
    }

    Component.onCompleted: follower.follow()

    Component {
        id: gameScreen
        GameView {}
    }
}
