import QtQuick
import Vellmoor

// One icon tile of the pause card.
CardButton {
    objectName: "pauseButton_" + imageName
    width: 59
    height: 44
}
