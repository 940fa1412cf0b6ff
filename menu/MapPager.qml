import QtQuick
import QtQuick.Controls
import Vellmoor

// The level maps, one page per map, swiped sideways; the menu's map pager. A file of its own so that
// the menu imports no QtQuick.Controls and the first screen starts without it (about 5 MB resident
// with its style): the menu makes the pager when the maps first show.
SwipeView {
    id: pager

    // The menu's controller and view, given when the pager is made.
    property var menu: null
    property var view: null

    objectName: "pager"
    clip: true

    // Where the page shown draws its map, in the pager's points (every page lays its map out the
    // same way, the closing page's hidden one too). The plate behind the pages takes this frame.
    readonly property rect mapFrame: {
        // Through the count: the view does not report its current item when its pages first come.
        const page = count > currentIndex ? itemAt(currentIndex) : null
        const map = page ? page.map : null
        if (!map)
            return Qt.rect(0, 0, 0, 0)
        const width = map.implicitWidth * map.scale
        const height = map.implicitHeight * map.scale
        return Qt.rect(leftPadding + (availableWidth - width) / 2,
                       topPadding + map.y + (map.height - height) / 2, width, height)
    }

    currentIndex: pager.menu.selectedMap - 1
    onCurrentIndexChanged: pager.menu.selectMap(currentIndex + 1)

    // The view places only the pages near the one shown; a page it has not placed yet stands at
    // its left edge, inside its clip, over the page shown (the titles of the later maps showed on
    // the first one). Each page gets its own place, where the view would put it.
    function placePages() {
        for (let i = 0; i < count; ++i) {
            const page = itemAt(i)
            if (page)
                page.x = i * (contentItem.width + spacing)
        }
    }
    onWidthChanged: placePages()
    onCountChanged: placePages()
    Repeater {
        model: pager.menu.mapPages
        Column {
            required property var modelData
            required property int index
            readonly property Item map: mapsTab
            spacing: 8
            Text {
                objectName: "mapTitle" + (parent.index + 1)
                width: pager.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: parent.modelData.prefix + pager.view.text(parent.modelData.title)
                font.family: "OrvaniteRegular"
                font.pixelSize: 24
                font.letterSpacing: 0.84
                color: "white"
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.25)
            }
            MapsTabView {
                id: mapsTab
                objectName: "mapPage" + (parent.index + 1)
                anchors.horizontalCenter: parent.horizontalCenter
                width: pager.width
                height: pager.height - 60
                // On short screens the map shrinks to its place instead of covering its title.
                scale: implicitHeight > height ? height / implicitHeight : 1
                mapNumber: parent.index + 1
                levelBundle: parent.modelData.bundle
                showSeal: pager.menu.firstShowMap
                gameCenterManager: pager.view.gameCenterManager
                languageManager: pager.view.languageManager
                onScreen: pager.menu.showLevelMap && pager.currentIndex === parent.index
                opacity: parent.modelData.hidden ? 0 : 1
                enabled: !parent.modelData.hidden
            }
        }
    }
}
