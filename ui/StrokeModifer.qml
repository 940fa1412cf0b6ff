import QtQuick
import Vellmoor

// The outline of the game's styled text: letters in the display font with an outline of
// `strokeColor` around them, padded by twice the outline's width on every side. A `strokeSize` of 0
// (or less) draws the letters alone, without the padding. The outline is drawn by the text item
// itself (Text.Outline), which Qt draws one point wide, the width every user asks for; it needs no
// layer or shader, so Qt Quick's software renderer draws it too. A hard shadow is the same item again,
// its letters and outline in the shadow's colour. The text is always plain: what a caller passes (a
// player's name too) is never read as markup.
Text {
    property real strokeSize: 1
    property color strokeColor: Colors.outline

    padding: KitRules.strokePadding(strokeSize)
    textFormat: Text.PlainText
    font.family: "OrvaniteRegular"
    color: Colors.letters
    style: strokeSize > 0 ? Text.Outline : Text.Normal
    styleColor: strokeColor
}
