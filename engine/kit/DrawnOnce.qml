import QtQuick

// A picture, drawn once and again only when what it shows changes, that shows while it is `active`. A card with
// rounded corners and a shadow blends many pixels each time it is drawn, while a picture is copied. It reaches
// `margin` beyond what it shows on every side, for a shadow or a tail.
//
// It shows `source` in the source's place, and lies in the same coordinates as the source, which stays where it is and
// takes the taps but is not drawn. With no source it shows what it holds, which lies within it, takes the taps and is
// not drawn. Text and rounded edges are smoothed for the scale at which they are drawn, and a source is drawn at its
// size in design units and then shrunk to the screen's pixels, which leaves them sharper than around it; what it holds
// is drawn at the screen's own pixels, and looks as it would without the picture. For that its parent's corner must lie
// on a whole pixel, as a screen's does.
Item {
    id: picture

    property Item source
    default property alias content: inner.data
    property real margin: 0
    // On the screen, for each design unit. Inside a canvas with a scale of its own, the theme's times that scale.
    property real pixelsPerUnit: Theme.pixelsPerUnit
    property bool active: true
    // The software renderer draws only what changed anyway, and draws no item into a picture of its own.
    readonly property bool shows: active && Theme.drawsItemsIntoTextures
    // With no source, the picture of what it holds and where that lies in the parent's coordinates, which the kit's
    // ShownAgain shows once more.
    readonly property Item drawing: drawn
    readonly property rect drawingArea: Qt.rect(x + drawn.x, y + drawn.y, drawn.width, drawn.height)

    x: source ? source.x - margin : 0
    y: source ? source.y - margin : 0
    width: source ? source.width + 2 * margin : 0
    height: source ? source.height + 2 * margin : 0
    // What it holds shows by itself when the picture does not.
    visible: !source || shows

    ShaderEffectSource {
        anchors.fill: parent
        visible: picture.source !== null
        sourceItem: picture.source
        sourceRect: Qt.rect(-picture.margin, -picture.margin, width, height)
        hideSource: picture.visible
        smooth: picture.smooth
        // As many pixels as it covers on the screen: the renderer multiplies a size given here by the device pixel
        // ratio itself.
        textureSize: Qt.size(width * picture.pixelsPerUnit, height * picture.pixelsPerUnit)
    }

    // What it holds, with its margin, on whole pixels of the screen and sized in them, like the still picture.
    Item {
        id: pixels

        readonly property real fromX: Math.floor((picture.x - picture.margin) * picture.pixelsPerUnit)
        readonly property real fromY: Math.floor((picture.y - picture.margin) * picture.pixelsPerUnit)

        x: fromX / picture.pixelsPerUnit - picture.x
        y: fromY / picture.pixelsPerUnit - picture.y
        width: Math.ceil((picture.x + picture.width + picture.margin) * picture.pixelsPerUnit) - fromX
        height: Math.ceil((picture.y + picture.height + picture.margin) * picture.pixelsPerUnit) - fromY
        scale: 1 / picture.pixelsPerUnit
        transformOrigin: Item.TopLeft

        Item {
            id: inner
            x: picture.x * picture.pixelsPerUnit - pixels.fromX
            y: picture.y * picture.pixelsPerUnit - pixels.fromY
            width: picture.width
            height: picture.height
            scale: picture.pixelsPerUnit
            transformOrigin: Item.TopLeft
        }
    }
    ShaderEffectSource {
        id: drawn
        x: pixels.x
        y: pixels.y
        width: pixels.width / picture.pixelsPerUnit
        height: pixels.height / picture.pixelsPerUnit
        visible: picture.source === null && picture.shows && inner.children.length > 0
        sourceItem: visible ? pixels : null
        hideSource: visible
        // Drawn pixel for pixel, so the nearest pixel is the same as a blend and cheaper.
        smooth: false
        textureSize: Qt.size(pixels.width, pixels.height)
    }
}
