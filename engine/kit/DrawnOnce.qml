import QtQuick
import Kit.Native

// A picture, drawn once and again only when what it shows changes, that shows while it is `active`. A card with
// rounded corners and a shadow blends many pixels each time it is drawn, while a picture is copied. It reaches
// `margin` beyond what it shows on every side, for a shadow or a tail. Either way it lies on whole pixels of the
// window, as many as it covers, and so is shown pixel for pixel, wherever its parent lies.
//
// It shows `source` in the source's place, and lies in the same coordinates as the source, which stays where it is and
// takes the taps but is not drawn. As the source moves by fractions of a pixel, its picture moves by whole pixels and
// is not drawn anew. With no source it shows what it holds, which lies within it, takes the taps and is not drawn, drawn
// where it lies on the window's pixels, so that it looks as it would without the picture.
Item {
    id: picture

    property Item source
    default property alias content: inner.data
    property real margin: 0
    property bool active: true
    // The software renderer draws only what changed anyway, and draws no item into a picture of its own.
    readonly property bool shows: active && Theme.drawsItemsIntoTextures
    // With no source, the picture of what it holds and where that lies in the parent's coordinates, which the kit's
    // ShownAgain shows once more.
    readonly property Item drawing: drawn
    readonly property rect drawingArea: Qt.rect(x + drawn.x, y + drawn.y, drawn.width, drawn.height)
    // The same in the window's device pixels.
    readonly property rect drawingPixels: grid.windowPixels

    x: source ? source.x - margin : 0
    y: source ? source.y - margin : 0
    width: source ? source.width + 2 * margin : 0
    height: source ? source.height + 2 * margin : 0
    // What it holds shows by itself when the picture does not.
    visible: !source || shows

    PixelGrid {
        id: grid
        area: picture.source ? Qt.rect(0, 0, picture.width, picture.height)
                             : Qt.rect(-picture.margin, -picture.margin, picture.width + 2 * picture.margin, picture.height + 2 * picture.margin)
        fit: picture.source ? PixelGrid.Moved : PixelGrid.Touched
    }

    ShaderEffectSource {
        x: grid.pixels.x
        y: grid.pixels.y
        width: grid.pixels.width
        height: grid.pixels.height
        visible: picture.source !== null
        sourceItem: picture.source
        // From the source's corner, so that the picture stays the same as the source moves.
        sourceRect: Qt.rect(-picture.margin, -picture.margin, width, height)
        hideSource: picture.visible
        smooth: picture.smooth
        textureSize: grid.textureSize
    }

    // What it holds, with its margin, on whole pixels of the window and sized in the window's units, like the still
    // picture.
    Item {
        id: pixels

        x: grid.pixels.x
        y: grid.pixels.y
        width: grid.pixels.width * grid.unitScale
        height: grid.pixels.height * grid.unitScale
        scale: 1 / grid.unitScale
        transformOrigin: Item.TopLeft

        Item {
            id: inner
            x: -grid.pixels.x * grid.unitScale
            y: -grid.pixels.y * grid.unitScale
            width: picture.width
            height: picture.height
            scale: grid.unitScale
            transformOrigin: Item.TopLeft
        }
    }
    ShaderEffectSource {
        id: drawn
        x: grid.pixels.x
        y: grid.pixels.y
        width: grid.pixels.width
        height: grid.pixels.height
        visible: picture.source === null && picture.shows && inner.children.length > 0
        sourceItem: visible ? pixels : null
        hideSource: visible
        // Drawn pixel for pixel, so the nearest pixel is the same as a blend and cheaper.
        smooth: false
        textureSize: grid.textureSize
    }
}
