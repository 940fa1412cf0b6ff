import QtQuick
import Vellmoor

// The label of the second button face: always 24 points, lines kept at the default alignment.
OutlinedText {
    size: 24
    alignment: Text.AlignLeft
    secondShadowColor: Colors.named("ShadowColor4")
}
