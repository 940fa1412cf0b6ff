import QtQuick
import QtQuick.Window
import Vellmoor

// One map with its seven level buttons, each moved from its place in a column to its spot on
// the map's road.
Item {
    id: root

    property var gameCenterManager: null
    property int gameLevelBundle: 1
    property bool isTutorial: false

    readonly property real screenWidth: Window.window ? Window.window.width : Screen.width

    width: map.width
    height: map.height

    Image {
        id: map
        objectName: "mapPicture"
        width: LevelMap.mapWidthShare * root.screenWidth
        height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : width * 1.2
        source: Assets.image(LevelMap.mapPicture(root.gameLevelBundle))
        // In points: Qt multiplies it by the screen's pixel ratio.
        sourceSize.width: Math.ceil(width)
    }

    Item {
        id: reader
        anchors.fill: map

        Column {
            spacing: LevelMap.buttonSpacing

            Repeater {
                model: LevelMap.levels(root.gameLevelBundle)

                LevelButtonNavigation {
                    required property int index
                    required property int modelData
                    readonly property point offset: LevelMap.buttonOffset(index + 1, reader.width, reader.height)

                    objectName: "levelButton" + (index + 1)
                    gameCenterManager: root.gameCenterManager
                    gameLevel: modelData
                    isTutorial: index === 0 && root.isTutorial
                    transform: Translate {
                        x: offset.x
                        y: offset.y
                    }
                }
            }
        }
    }
}
