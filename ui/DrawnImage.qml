import QtQuick

// A picture decoded at the size it is drawn, in device pixels, rather than at its own size or a
// guess: no memory for pixels the screen never shows, and pictures drawn at the same size on
// several screens share one decoded copy (the picture cache keys on address and size).
Image {
    sourceSize: Qt.size(Math.ceil(width * Screen.devicePixelRatio), Math.ceil(height * Screen.devicePixelRatio))
}
