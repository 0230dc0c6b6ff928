import QtQuick
import Kit.Native

// A veil over all of the item that it is declared in, with a `hole`; declared last there, it lies over all that the
// item holds. Where the item's `still` picture is drawn into a texture of its own, the veil is drawn into that
// picture's pixels, so that no frame blends the whole screen, and every Picture that the item shows over the still
// picture wears the same veil on its own pixels, but where its middle lies in the hole, and keeps doing so as it
// moves. Nothing else can: whatever else the item draws over the still picture while the veil shows is logged as a
// fault. The software renderer draws only what changed, and draws no still picture: there the veil lies over it all.
PictureVeil {
    id: veil

    colour: Theme.scrim
    inStill: still !== null && still.pictured
    anchors.fill: parent

    // The veil in the item's coordinates, wherever it is drawn. A still picture lies in the item, at most moved from
    // its corner.
    Item {
        parent: veil.inStill ? veil.still.inside : veil
        x: veil.inStill ? -veil.still.x : 0
        y: veil.inStill ? -veil.still.y : 0
        // Over all that the still picture holds, also what is made in it later.
        z: 1
        width: veil.width
        height: veil.height
        visible: veil.shown

        Rectangle { width: parent.width; height: veil.hole.y; color: veil.colour }
        Rectangle { y: veil.hole.y + veil.hole.height; width: parent.width; height: parent.height - y; color: veil.colour }
        Rectangle { y: veil.hole.y; width: veil.hole.x; height: veil.hole.height; color: veil.colour }
        Rectangle { x: veil.hole.x + veil.hole.width; y: veil.hole.y; width: parent.width - x; height: veil.hole.height; color: veil.colour }
    }
}
