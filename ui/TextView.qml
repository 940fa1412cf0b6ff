import QtQuick
import Vellmoor

// Titles and labels in the display font: lines centred, shadow tinted with "ShadowColor".
OutlinedText {
    alignment: Text.AlignHCenter
    secondShadowColor: Colors.named("ShadowColor")
}
