import QtQuick
import Kit.Native

// A picture of what it holds, drawn once and again only when that changes, that shows while it is `active`. A card
// with rounded corners and a shadow blends many pixels each time it is drawn, while a picture is copied. What it holds
// lies within it, takes the taps and is not drawn; the picture reaches `margin` beyond it on every side, for a shadow or
// a tail. It is drawn where it lies on the window's whole pixels, wherever its parent lies, so that what it holds looks
// as it would without the picture, and the kit's ShownAgain can show a part of it once more.
Item {
    id: picture

    default property alias content: pixels.content
    property real margin: 0
    property bool active: true
    // The software renderer draws only what changed anyway, and draws no item into a picture of its own.
    readonly property bool shows: active && Theme.drawsItemsIntoTextures
    // The picture, and where it lies in the parent's coordinates and in the window's device pixels.
    readonly property Item drawing: drawn
    readonly property rect drawingArea: Qt.rect(x + drawn.x, y + drawn.y, drawn.width, drawn.height)
    readonly property rect drawingPixels: grid.windowPixels

    PixelGrid { id: grid; area: Qt.rect(-picture.margin, -picture.margin, picture.width + 2 * picture.margin, picture.height + 2 * picture.margin) }

    // What it holds, with its margin, on whole pixels of the window, like the still picture.
    OnWholePixels {
        id: pixels

        grid: grid
        held: Qt.size(picture.width, picture.height)
    }
    ShaderEffectSource {
        id: drawn
        x: grid.pixels.x
        y: grid.pixels.y
        width: grid.pixels.width
        height: grid.pixels.height
        visible: picture.shows && pixels.inside.children.length > 0
        sourceItem: visible ? pixels : null
        hideSource: visible
        // Drawn pixel for pixel, so the nearest pixel is the same as a blend and cheaper.
        smooth: false
        textureSize: grid.textureSize
    }
}
