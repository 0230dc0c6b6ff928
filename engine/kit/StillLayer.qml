import QtQuick
import Kit.Native

// What stands still on a whole screen, drawn once into one opaque picture and drawn again only when something in it
// changes. Each frame fills every pixel anew, and under a software renderer that is most of what a frame costs; what
// moves by itself lies over it, outside. It fills its parent, and its first child must cover it with no gaps. The
// picture lies on the window's whole pixels wherever the layer lies, on those that the renderer would fill for it.
Item {
    id: still

    default property alias content: drawing.content
    // Whether it is drawn as one picture, into which what is laid in `inside` is drawn too.
    readonly property bool pictured: Theme.drawsItemsIntoTextures
    // What holds its content, in its own coordinates, wherever that is drawn.
    readonly property Item inside: drawing.inside

    width: parent.width
    height: parent.height

    PixelGrid { id: grid; area: Qt.rect(0, 0, still.width, still.height); fit: PixelGrid.Covered }

    OnWholePixels {
        id: drawing

        grid: grid
        held: Qt.size(still.width, still.height)
        // The software renderer draws only what changed, and has no shaders.
        layer.enabled: still.pictured
        layer.textureSize: grid.textureSize
        // Drawn pixel for pixel, so the nearest pixel is the same as a blend and cheaper.
        layer.smooth: false
        // Shown as opaque, so nothing below it is filled, and copied into an ordinary picture while it stands still.
        layer.effect: StillPicture {}
    }
}
