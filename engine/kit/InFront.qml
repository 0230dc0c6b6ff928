import QtQuick
import Kit.Native

// What stands still in front of what moves on a screen's still picture. It is drawn once into a picture of its own
// inside the still picture, reaching `margin` beyond what it holds, and its `movers` pass behind it: where their boxes,
// with room to turn, cross the picture, that part of it is shown again over them, without being drawn anew. What is
// `turning` behind it all the time, such as rays, turns within its box, and from the top of that box down the picture
// is shown over it all the time; the still picture leaves that part out, so that its shadow and edges are blended
// once. The software renderer draws no pictures: there what it holds lies over the movers itself.
//
// It lies in a StillLayer. Its front, which shows it again, is laid over the movers in the first mover's parent, or
// with no movers in the parent of what turns; what turns lies there or in a child of it. The piece's parent, that
// parent and what holds what turns may each move or scale, as they do when the window's size changes.
Item {
    id: piece

    default property alias content: drawing.content
    property real margin: 0
    property list<Item> movers
    property list<Item> turning
    // Where its picture is shown again over what turns, and so where the still picture leaves it out: on a whole
    // pixel, in its parent's coordinates.
    readonly property real cut: turning.length > 0 ? turnCover.y : Infinity

    // A mover's box in the coordinates of the piece's parent, with room for it to turn about its middle: however it
    // is turned, it reaches no farther beyond its box than its diagonal does. The movers share a parent, which is
    // where the front lies.
    function boxOf(mover) {
        if (mover.parent !== front.place) console.warn("The movers of a piece in front must share a parent")
        const reach = (Math.hypot(mover.width, mover.height) - Math.min(mover.width, mover.height)) / 2
        return Qt.rect((mover.x - reach - front.corner.x) / front.unit, (mover.y - reach - front.corner.y) / front.unit,
                       (mover.width + 2 * reach) / front.unit, (mover.height + 2 * reach) / front.unit)
    }

    // Changes whenever the piece's parent, the front's place or what holds what turns, or anything that holds any of
    // them, moves or scales in the window, for what is mapped between them to be found again.
    readonly property var moved: [parentGrid.windowPixels, parentGrid.pixels, parentGrid.unitScale, placeGrid.windowPixels,
                                  placeGrid.pixels, placeGrid.unitScale, turnersGrid.windowPixels, turnersGrid.pixels,
                                  turnersGrid.unitScale]

    PixelGrid { id: parentGrid; parent: piece.parent }
    PixelGrid { id: placeGrid; parent: front.place }
    PixelGrid { id: turnersGrid; parent: piece.turning.length > 0 ? piece.turning[0].parent : piece }

    // In the coordinates of the piece's parent, over the movers.
    Item {
        id: front

        readonly property Item place: piece.movers.length > 0 ? piece.movers[0].parent
                                                               : piece.turning.length > 0 ? piece.turning[0].parent : piece
        // The corner and the unit of the piece's parent there. Mapping follows nothing by itself: they are found
        // again whenever either parent, or anything that holds it, moves or scales in the window.
        readonly property point corner: {
            piece.moved
            return place.mapFromItem(piece.parent, 0, 0)
        }
        readonly property real unit: {
            piece.moved
            return place.mapFromItem(piece.parent, 1, 0).x - corner.x
        }

        parent: place
        // Above the movers and what holds what turns, however late they were made.
        z: {
            let top = 0
            const above = list => {
                for (let i = 0; i < list.length; ++i) {
                    let item = list[i]
                    while (item && item.parent !== place) item = item.parent
                    if (item) top = Math.max(top, item.z)
                }
            }
            above(piece.movers)
            above(piece.turning)
            return top + 1
        }
        x: corner.x
        y: corner.y
        width: piece.parent.width
        height: piece.parent.height
        scale: unit
        transformOrigin: Item.TopLeft
    }

    // What it holds, in the coordinates of the piece's parent, wherever it is drawn; where a picture shows, only above
    // the cut.
    Item {
        parent: Theme.drawsItemsIntoTextures ? piece : front
        x: parent === piece ? -piece.x : 0
        y: parent === piece ? -piece.y : 0
        width: drawing.drawingArea.x + drawing.drawingArea.width
        height: Math.min(piece.cut, drawing.drawingArea.y + drawing.drawingArea.height)
        clip: piece.turning.length > 0 && Theme.drawsItemsIntoTextures

        DrawnOnce {
            id: drawing
            x: piece.x
            y: piece.y
            width: piece.width
            height: piece.height
            margin: piece.margin
        }
    }

    ShownAgain {
        parent: front
        picture: drawing
        part: {
            const area = drawing.drawingArea
            let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity
            for (let i = 0; i < piece.movers.length; ++i) {
                const mover = piece.movers[i]
                if (!mover.visible) continue
                const box = piece.boxOf(mover)
                const fromX = Math.max(area.x, box.x)
                const fromY = Math.max(area.y, box.y)
                const toX = Math.min(area.x + area.width, box.x + box.width)
                const toY = Math.min(area.y + area.height, piece.cut, box.y + box.height)
                if (fromX >= toX || fromY >= toY) continue
                left = Math.min(left, fromX)
                top = Math.min(top, fromY)
                right = Math.max(right, toX)
                bottom = Math.max(bottom, toY)
            }
            return left < right ? Qt.rect(left, top, right - left, bottom - top) : Qt.rect(0, 0, 0, 0)
        }
    }
    ShownAgain {
        id: turnCover

        // The top of what turns, unturned.
        readonly property real from: {
            piece.moved
            let top = Infinity
            for (let i = 0; i < piece.turning.length; ++i) {
                const turner = piece.turning[i]
                if (turner.parent !== piece.turning[0].parent) console.warn("What turns behind a piece in front must lie in one item")
                top = Math.min(top, piece.parent.mapFromItem(turner.parent, turner.x, turner.y).y)
            }
            return top
        }
        readonly property rect area: drawing.drawingArea

        parent: front
        picture: drawing
        part: piece.turning.length > 0 ? Qt.rect(area.x, from, area.width, area.y + area.height - from) : Qt.rect(0, 0, 0, 0)
    }
}
