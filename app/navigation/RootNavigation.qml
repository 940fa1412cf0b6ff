import QtQuick
import Vellmoor

// The application's stack of screens over the menu, driven by the match state's path. Which
// screen each destination opens is decided here and nowhere else: `screenFor` names the screen,
// `propertiesFor` hands it what it needs. Going home is an empty path. Screens are named by address,
// so each is compiled and built when it first opens, not with the menu.
//
// A plain stack of items rather than a StackView: screens change at once, which is all a StackView
// did here, and QtQuick.Controls (about 5 MB resident with its style) is then loaded only by the
// screens that use it, not with the first screen.
Item {
    id: stack

    property var gameCenterManager: null
    property var languageManager: null
    // The screen at the bottom, under every pushed one; it stays for the whole run.
    property Item initialItem: null
    // The initial item, then the pushed screens, the top last.
    property var screens: []
    readonly property int depth: screens.length
    readonly property Item currentItem: screens.length > 0 ? screens[screens.length - 1] : null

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

    // Fills the stack; only the top screen is shown.
    function adopt(screen) {
        screen.parent = stack
        screen.x = 0
        screen.y = 0
        screen.width = Qt.binding(() => stack.width)
        screen.height = Qt.binding(() => stack.height)
    }

    function setScreens(list) {
        for (let i = 0; i < list.length; ++i)
            list[i].visible = i === list.length - 1
        screens = list
    }

    function make(entry) {
        const address = screenFor(entry)
        if (!address)
            return null
        const component = Qt.createComponent(address)
        const screen = component.status === Component.Ready
            ? component.createObject(stack, propertiesFor(entry)) : null
        if (!screen) {
            console.warn("Cannot open", address, component.errorString())
            return null
        }
        adopt(screen)
        return screen
    }

    PathFollower {
        id: follower
        gameCenterManager: stack.gameCenterManager
        onPopTo: (kept) => {
            while (stack.depth > kept + 1) {
                stack.leaveTop()
                const list = stack.screens.slice()
                const gone = list.pop()
                stack.setScreens(list)
                gone.destroy()
            }
        }
        onPush: (entry) => {
            const screen = stack.make(entry)
            if (screen)
                stack.setScreens(stack.screens.concat([screen]))
        }
        onReplaceTop: (entry) => {
            if (!stack.screenFor(entry))
                return
            stack.leaveTop()
            const screen = stack.make(entry)
            if (!screen)
                return
            const list = stack.screens.slice()
            const gone = list.length > 1 ? list.pop() : null
            list.push(screen)
            stack.setScreens(list)
            if (gone)
                gone.destroy()
        }
    }

    Component.onCompleted: {
        if (initialItem) {
            adopt(initialItem)
            setScreens([initialItem])
        }
        follower.follow()
    }
}
