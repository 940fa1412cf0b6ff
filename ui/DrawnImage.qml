import QtQuick

// A picture decoded at the size it is drawn rather than at its own size or a guess: no memory for
// pixels the screen never shows, and pictures drawn at the same size on several screens share one
// decoded copy (the picture cache keys on address and size). The size asked for is in points: Qt
// multiplies an SVG picture's sourceSize by the screen's pixel ratio itself, so a phone's sharper
// screen gets its pixels without asking twice.
Image {
    sourceSize: Qt.size(Math.ceil(width), Math.ceil(height))
}
