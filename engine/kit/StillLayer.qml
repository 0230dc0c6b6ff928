import QtQuick
import Kit.Native

// What stands still on a whole screen, drawn once into one opaque picture and drawn again only when something in it
// changes. Each frame fills every pixel anew, and under a software renderer that is most of what a frame costs; what
// moves by itself lies over it, outside. It fills its parent, and its first child must cover it with no gaps.
Item {
    id: still

    default property alias content: inner.data
    // On the screen, for each design unit. Inside a canvas with a scale of its own, the theme's times that scale.
    property real pixelsPerUnit: Theme.pixelsPerUnit

    // Sized in pixels, so that its texture matches the screen and text inside is smoothed as it is outside.
    width: parent.width * pixelsPerUnit
    height: parent.height * pixelsPerUnit
    scale: 1 / pixelsPerUnit
    transformOrigin: Item.TopLeft
    // The software renderer draws only what changed, and has no shaders.
    layer.enabled: Theme.drawsItemsIntoTextures
    // Drawn pixel for pixel, so the nearest pixel is the same as a blend and cheaper.
    layer.smooth: false
    // Shown as opaque, so nothing below it is filled, and copied into an ordinary picture while it stands still.
    layer.effect: StillPicture {}

    Item {
        id: inner
        width: still.parent.width
        height: still.parent.height
        scale: still.pixelsPerUnit
        transformOrigin: Item.TopLeft
    }
}
