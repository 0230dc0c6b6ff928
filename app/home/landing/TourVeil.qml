import QtQuick
import Kit

// The tour's veil over the landing panel, and the hole in it that shows what a step is about.
Item {
    // The hole, kept on screen: a hole beyond an edge leaves a strip of the veil's edge.
    property rect hole
    // How far the hole's frame reaches beyond the hole.
    readonly property real frameReach: 2 * Theme.line

    Rectangle { width: parent.width; height: hole.y; color: Theme.scrim }
    Rectangle { y: hole.y + hole.height; width: parent.width; height: parent.height - y; color: Theme.scrim }
    Rectangle { y: hole.y; width: hole.x; height: hole.height; color: Theme.scrim }
    Rectangle { x: hole.x + hole.width; y: hole.y; width: parent.width - x; height: hole.height; color: Theme.scrim }
    // Its border hides the hole's square corners.
    Rectangle {
        objectName: "HoleFrame"
        x: hole.x - frameReach
        y: hole.y - frameReach
        width: hole.width + 2 * frameReach
        height: hole.height + 2 * frameReach
        visible: hole.height > 0
        radius: Theme.gap
        color: "transparent"
        border { color: Theme.sun; width: 3 * Theme.line }
    }
}
