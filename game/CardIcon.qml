import QtQuick
import Vellmoor

// The icon of a card button, drawn well inside its pill at 30 points high and decoded at that
// height (Qt multiplies it by the screen's pixel ratio), its width following the picture's shape.
Image {
    property string name

    objectName: "cardIcon"
    source: Assets.image(name)
    sourceSize.height: height
    height: 30
    width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : height
}
