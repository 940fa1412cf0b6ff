import QtQuick
import Vellmoor

// The application's stack of screens over the menu, driven by the match state's path. Which
// screen each destination opens is decided here and nowhere else: `screenFor` names the screen,
// `propertiesFor` hands it what it needs. Going home is an empty path. Screens are named by address,
// so each is compiled and built when it first opens, not with the menu.
//
// A plain stack of items rather than a StackView: QtQuick.Controls (about 5 MB resident with its
// style) is then loaded only by the screens that use it, not with the first screen.
//
// Every change of screen, push, pop or replacement, closes the leaving screen in the kit's iris over
// the screen that comes: that one is in place and takes touches at once. The leaving screen takes
// none; it stays only until a picture of it is taken, on the next frame, and then goes, destroyed,
// or hidden when it was only pushed under, while its picture closes. Left running through the
// iris, two screens' worth of drawing and animation in flight at once cost memory that was not all
// given back, a little more with every game.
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
    // The irises of leaving screens still closing.
    property var closing: []
    readonly property bool busy: closing.length > 0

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
        const top = list.length > 0 ? list[list.length - 1] : null
        if (top)
            reclaim(top)
        for (let i = 0; i < list.length; ++i) {
            if (!isClosing(list[i]))
                list[i].visible = list[i] === top
        }
        screens = list
    }

    // The screen that was on top before a change leaves through the iris, unless it is on top
    // again. Without a window to take its picture in, it goes at once.
    function closeLeaving(leaving) {
        if (!leaving || leaving === currentItem)
            return
        const iris = irisComponent.createObject(stack, { "screen": leaving })
        leaving.parent = iris.contentItem
        leaving.visible = true
        closing = closing.concat([iris])
        const taking = Window.window !== null && leaving.grabToImage(result => {
            if (!closing.includes(iris))
                return // shown again meanwhile
            // Read here: the picture is let go when this returns.
            iris.picture = result.url
            if (iris.screen)
                release(iris.screen)
            iris.screen = null
            iris.shown = false
        })
        if (!taking) {
            release(leaving)
            finish(iris)
        }
    }

    // A leaving screen no longer in the stack is destroyed; one pushed under waits there, hidden.
    function release(screen) {
        if (!screens.includes(screen)) {
            screen.destroy()
            return
        }
        screen.parent = stack
        screen.visible = screen === currentItem
    }

    function finish(iris) {
        closing = closing.filter(other => other !== iris)
        iris.destroy()
    }

    function isClosing(screen) {
        return closing.some(iris => iris.screen === screen)
    }

    // A screen shown again before its picture was taken comes back at once, out of its iris.
    function reclaim(screen) {
        for (const iris of closing.slice()) {
            if (iris.screen === screen) {
                iris.screen = null
                screen.parent = stack
                finish(iris)
            }
        }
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

    Component {
        id: irisComponent
        IrisTransition {
            id: iris
            // The leaving screen, until its picture is taken.
            property Item screen: null
            property alias picture: picture.source
            anchors.fill: parent
            z: 1
            // Touches go to the screen that comes.
            enabled: false
            duration: 350
            easingType: Easing.InOutQuad
            onProgressChanged: if (progress <= 0 && !shown) stack.finish(iris)

            Image {
                id: picture
                anchors.fill: parent
                // Shown once: not worth keeping in the picture cache.
                cache: false
            }
        }
    }

    PathFollower {
        id: follower
        gameCenterManager: stack.gameCenterManager
        onPopTo: (kept) => {
            const leaving = stack.currentItem
            while (stack.depth > kept + 1) {
                stack.leaveTop()
                const list = stack.screens.slice()
                const gone = list.pop()
                stack.setScreens(list)
                // Only the screen on show closes in view; those under it go at once.
                if (gone !== leaving) {
                    stack.reclaim(gone)
                    gone.destroy()
                }
            }
            stack.closeLeaving(leaving)
        }
        onPush: (entry) => {
            const leaving = stack.currentItem
            const screen = stack.make(entry)
            if (!screen)
                return
            stack.setScreens(stack.screens.concat([screen]))
            stack.closeLeaving(leaving)
        }
        onReplaceTop: (entry) => {
            if (!stack.screenFor(entry))
                return
            const leaving = stack.currentItem
            stack.leaveTop()
            const screen = stack.make(entry)
            if (!screen)
                return
            const list = stack.screens.slice()
            if (list.length > 1)
                list.pop()
            list.push(screen)
            stack.setScreens(list)
            stack.closeLeaving(leaving)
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
