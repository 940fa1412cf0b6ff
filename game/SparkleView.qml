import QtQuick
import Vellmoor

// Plays the bundled sparkle animation `animationName` without end, fitted into the view with its
// proportions kept (see SparkleField: a few small items instead of a player painting the whole
// screen every frame). It takes no touches.
SparkleField {
    id: root

    NumberAnimation on frame {
        from: 0
        to: root.frameCount
        duration: root.frameRate > 0 ? 1000 * root.frameCount / root.frameRate : 0
        loops: Animation.Infinite
        running: root.frameCount > 0 && root.frameRate > 0
    }
}
