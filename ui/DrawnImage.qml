import QtQuick

// A picture decoded at the size it is drawn rather than at its own size or a guess: no memory for
// pixels the screen never shows, and pictures drawn at the same size on several screens share one
// decoded copy (the picture cache keys on address and size). The size asked for is in points: Qt
// multiplies an SVG picture's sourceSize by the screen's pixel ratio itself, so a phone's sharper
// screen gets its pixels without asking twice.
//
// Give the picture as `picture`: it becomes the source only once the size to decode at is set. A
// source given before that (the item not laid out yet, or its sourceSize binding not yet run) is
// decoded at the picture's own size first, and that copy stays in Qt's picture cache for half a
// minute after the right one replaces it.
//
// The source follows the size asked for, never `sourceSize` itself: that reads back the size the
// picture was decoded at (smaller, for a picture kept in its aspect ratio), so a source following it
// would set itself again while it loads.
Image {
    property url picture

    readonly property size decodeSize: Qt.size(Math.ceil(width), Math.ceil(height))
    sourceSize: decodeSize
    source: decodeSize.width > 0 && decodeSize.height > 0 ? picture : ""
}
