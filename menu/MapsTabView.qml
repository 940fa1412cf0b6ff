import QtQuick
import Vellmoor

// One page of the map pager: the page's map with its level buttons, or the sealed card while the
// player has not reached that map. The first time the maps are shown a seal lies over the page
// and opens half a second later, shrinking into the centre. The pager sets `onScreen` while the
// page is the one shown; a page standing alone is on screen from the start.
Item {
    id: root

    property int mapNumber: 1
    property int levelBundle: 1
    // False while the seal still lies over the page; starts from whether it was ever opened.
    property alias showSeal: tab.showSeal
    property var gameCenterManager: null
    property var languageManager: null
    property bool onScreen: true

    readonly property MapsTab tab: tab

    implicitWidth: mapLayer.width
    implicitHeight: mapLayer.height

    MapsTab {
        id: tab
        gameCenterManager: root.gameCenterManager
        levelBundle: root.levelBundle
    }

    onOnScreenChanged: if (onScreen) tab.startUnsealAnimation()
    Component.onCompleted: if (onScreen) tab.startUnsealAnimation()

    Loader {
        id: mapLayer
        anchors.centerIn: parent
        sourceComponent: tab.sealed ? sealedCard : levelMap
    }

    IrisTransition {
        id: seal
        objectName: "seal"
        z: 1
        anchors.centerIn: parent
        width: sealCard.width
        height: sealCard.height
        shown: !tab.showSeal
        blurRadius: 10

        SealedMapView {
            id: sealCard
            languageManager: root.languageManager
        }
        // Nothing under the seal can be tapped while it lies there; once it opens, the map can be
        // played while the seal is still shrinking away.
        MouseArea {
            anchors.fill: parent
            enabled: !tab.showSeal
        }
    }

    Component {
        id: sealedCard
        SealedMapView {
            objectName: "sealedCard"
            languageManager: root.languageManager
        }
    }

    Component {
        id: levelMap
        LevelMapView {
            objectName: "levelMap"
            gameCenterManager: root.gameCenterManager
            gameLevelBundle: root.levelBundle
            isTutorial: tab.isTutorial
        }
    }
}
