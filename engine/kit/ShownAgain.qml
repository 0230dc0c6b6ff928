import QtQuick
import Kit.Native

// A part of a DrawnOnce's picture shown once more in its place, such as in front of what moves over the picture. It
// draws nothing anew, and is cut outward to whole pixels of the window, on which the picture lies too, wherever either
// of them lies.
Item {
    id: shown

    required property DrawnOnce picture
    // In the parent's coordinates. It is rounded out to whole pixels.
    property rect part

    x: grid.pixels.x
    y: grid.pixels.y
    width: grid.pixels.width
    height: grid.pixels.height
    visible: picture.shows && part.width > 0 && part.height > 0
    clip: true

    PixelGrid { id: grid; of: shown.parent; area: shown.part; textured: false }

    ShaderEffect {
        readonly property Item source: picture.drawing
        // Units of this item for each device pixel.
        readonly property real unitsAcross: 1 / (grid.ratio.width * grid.unitScale)
        readonly property real unitsDown: 1 / (grid.ratio.height * grid.unitScale)

        x: (picture.drawingPixels.x - grid.windowPixels.x) * unitsAcross
        y: (picture.drawingPixels.y - grid.windowPixels.y) * unitsDown
        width: picture.drawingPixels.width * unitsAcross
        height: picture.drawingPixels.height * unitsDown
    }
}
