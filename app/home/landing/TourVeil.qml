import QtQuick
import Kit

// The tour's veil over the landing panel, and the hole in it that shows what a step is about.
Item {
    // The hole, kept on screen: a hole beyond an edge leaves a strip of the veil's edge.
    property rect hole

    Rectangle { width: parent.width; height: hole.y; color: Theme.scrim }
    Rectangle { y: hole.y + hole.height; width: parent.width; height: parent.height - y; color: Theme.scrim }
    Rectangle { y: hole.y; width: hole.x; height: hole.height; color: Theme.scrim }
    Rectangle { x: hole.x + hole.width; y: hole.y; width: parent.width - x; height: hole.height; color: Theme.scrim }
    // Its border hides the hole's square corners.
    Rectangle {
        x: hole.x - 2 * Theme.line
        y: hole.y - 2 * Theme.line
        width: hole.width + 4 * Theme.line
        height: hole.height + 4 * Theme.line
        visible: hole.height > 0
        radius: Theme.gap
        color: "transparent"
        border { color: Theme.sun; width: 3 * Theme.line }
    }
}
