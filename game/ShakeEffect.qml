import QtQuick
import Vellmoor

// Moves its target sideways by amount × sin(animatableData × π × shakesPerUnit); animating
// animatableData from 0 to 1 swings it through shakesPerUnit half waves and back to rest.
Translate {
    property real amount: 10
    property int shakesPerUnit: 3
    property real animatableData: 0

    x: GameRules.shakeOffset(amount, shakesPerUnit, animatableData)
    y: 0
}
