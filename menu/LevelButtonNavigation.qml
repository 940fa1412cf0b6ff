import QtQuick
import Vellmoor

// One level button on a map. A tap on an open level opens it (`LevelMap.openLevel`): its game
// against the computer, or the tutorial when `isTutorial`. Locked levels take no taps. Under a
// finger it dims and shrinks like every button of the kit.
Pressable {
    id: root

    property var gameCenterManager: null
    property int gameLevel: 1
    property bool isTutorial: false

    readonly property int achievedLevel: gameCenterManager ? gameCenterManager.achievedLevel : 1

    function openLevel() {
        LevelMap.openLevel(gameCenterManager, gameLevel, isTutorial)
    }

    width: face.width
    height: face.height
    enabled: LevelMap.isButtonEnabled(gameLevel, achievedLevel)
    pressed: tap.pressed

    LevelButton {
        id: face
        level: root.gameLevel
        currentLevel: root.achievedLevel
        opacity: tap.pressed ? 0.7 : 1
    }
    TapHandler {
        id: tap
        onTapped: root.openLevel()
    }
}
