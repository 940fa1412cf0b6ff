import QtQuick

// A player's name under the count of an online game.
Text {
    font.family: "OrvaniteRegular"
    font.pixelSize: 14
    color: "white"
}
