import QtQuick
import Vellmoor

// A picture behind the whole menu, decoded once at the size of `area` (not again at each step of
// the layout on the way there), and not before `wanted` first turns on; then kept.
Image {
    id: root

    property string picture
    property Item area
    property bool wanted: true

    anchors.fill: parent
    sourceSize: area ? Qt.size(area.width, area.height) : Qt.size(0, 0)

    // The source is given only once the size is known: a source first given at size zero is
    // decoded at the picture's own size, then again at each new size.
    function decodeWhenReady() {
        if (wanted && sourceSize.width > 0 && sourceSize.height > 0)
            source = Assets.image(picture)
    }
    onSourceSizeChanged: decodeWhenReady()
    onWantedChanged: decodeWhenReady()
    Component.onCompleted: decodeWhenReady()
}
