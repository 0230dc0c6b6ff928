import QtQuick
import Kit.Native

// What a picture drawn pixel for pixel holds: laid on the whole pixels that its `grid` found, and sized in the window's
// units, so that the picture's texture matches the screen and text inside is smoothed as it is outside. What it holds
// lies `inside`, in the coordinates of the grid's item, as large as `held`.
Item {
    required property PixelGrid grid
    property size held
    default property alias content: inner.data
    readonly property Item inside: inner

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
        width: held.width
        height: held.height
        scale: grid.unitScale
        transformOrigin: Item.TopLeft
    }
}
