import QtQuick

// A player's name under the count of an online game. Names come from other players: drawn as
// they are, never as markup.
Text {
    textFormat: Text.PlainText
    font.family: "OrvaniteRegular"
    font.pixelSize: 14
    color: "white"
}
