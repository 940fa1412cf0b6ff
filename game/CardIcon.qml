import QtQuick
import Vellmoor

// The icon of a card button, drawn well inside its pill at 30 points high (twice that in pixels
// for a sharp edge), its width following the picture's shape.
Image {
    property string name

    objectName: "cardIcon"
    source: Assets.image(name)
    sourceSize.height: 60
    height: 30
    width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : height
}
