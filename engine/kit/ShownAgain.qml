import QtQuick

// A part of a DrawnOnce's picture shown once more in its place, such as in front of what moves over the picture. It
// draws nothing anew, and is cut to whole pixels, as the picture lies on them.
Item {
    // One with no source, in a parent whose corner is this item's parent's and lies on a whole pixel, as a screen's
    // does.
    required property DrawnOnce picture
    // In the parent's coordinates. It is rounded out to whole pixels.
    property rect part
    readonly property real pixelsPerUnit: picture.pixelsPerUnit

    x: Math.floor(part.x * pixelsPerUnit) / pixelsPerUnit
    y: Math.floor(part.y * pixelsPerUnit) / pixelsPerUnit
    width: Math.ceil((part.x + part.width) * pixelsPerUnit) / pixelsPerUnit - x
    height: Math.ceil((part.y + part.height) * pixelsPerUnit) / pixelsPerUnit - y
    visible: picture.shows && part.width > 0 && part.height > 0
    clip: true

    ShaderEffect {
        readonly property Item source: picture.drawing

        x: picture.drawingArea.x - parent.x
        y: picture.drawingArea.y - parent.y
        width: picture.drawingArea.width
        height: picture.drawingArea.height
    }
}
