import QtQuick
import QtQuick.Window
import Vellmoor

// The face of a level button: the level to play now (with the player's marker), a level already
// passed (with its place in the map), or a locked level. `currentLevel` is the highest level reached.
Item {
    id: root

    property int level: 1
    property int currentLevel: 1

    readonly property real screenWidth: Window.window ? Window.window.width : Screen.width
    readonly property int face: LevelMap.buttonFace(level, currentLevel)
    readonly property string pictureName: face === LevelMap.Current ? "CurrentLevelCell"
                                        : face === LevelMap.Passed ? "LevelUnlockedButton" : "LockedLevel"

    width: LevelMap.buttonWidthShare * screenWidth
    height: picture.implicitWidth > 0 ? width * picture.implicitHeight / picture.implicitWidth : width

    Image {
        id: picture
        objectName: "buttonPicture"
        anchors.fill: parent
        source: Assets.image(root.pictureName)
        sourceSize.width: Math.ceil(root.width)
        fillMode: Image.PreserveAspectFit
    }
    OutlinedLabel {
        objectName: "levelNumber"
        visible: root.face !== LevelMap.Locked
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 3
        anchors.verticalCenterOffset: -11
        text: LevelMap.shownNumber(root.level)
        size: 0.07 * root.screenWidth
    }
    Image {
        objectName: "playerMarker"
        visible: root.face === LevelMap.Current
        z: 1
        width: root.width
        height: root.height
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 3
        anchors.verticalCenterOffset: -46
        source: Assets.image("LevelPlayer")
        sourceSize.width: Math.ceil(root.width)
        fillMode: Image.PreserveAspectFit
    }
}
