import QtQuick
import Kit.Native

// A picture of `source`, drawn once and again only when the source changes, shown in the source's place while it is
// `active`; the source stays where it is and takes the taps, but is not drawn. A card with rounded corners and a shadow
// blends many pixels each time it is drawn, while a picture is copied. It lies in the same coordinates as the source,
// and reaches `margin` beyond it on every side, for a shadow or a tail.
//
// It lies on whole pixels of the window, as many as it covers, and so is shown pixel for pixel wherever the source
// lies. As the source moves by fractions of a pixel, the picture moves by whole pixels and is not drawn anew.
Item {
    id: picture

    required property Item source
    property real margin: 0
    property bool active: true
    // The software renderer draws only what changed anyway, and draws no item into a picture of its own.
    readonly property bool shows: active && Theme.drawsItemsIntoTextures

    x: source.x - margin
    y: source.y - margin
    width: source.width + 2 * margin
    height: source.height + 2 * margin
    visible: shows

    PixelGrid { id: grid; area: Qt.rect(0, 0, picture.width, picture.height); fit: PixelGrid.Moved }

    ShaderEffectSource {
        x: grid.pixels.x
        y: grid.pixels.y
        width: grid.pixels.width
        height: grid.pixels.height
        sourceItem: picture.source
        // From the source's corner, so that the picture stays the same as the source moves.
        sourceRect: Qt.rect(-picture.margin, -picture.margin, width, height)
        hideSource: picture.visible
        // Drawn pixel for pixel, so the nearest pixel is the same as a blend and cheaper.
        smooth: false
        textureSize: grid.textureSize
    }
}
