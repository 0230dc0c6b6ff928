import QtQuick
import Kit

Scene {
    id: album

    objectName: "Album"
    scenery: "sky"

    Item {
        anchors { fill: parent; margins: Theme.margin; topMargin: album.barHeight + Theme.smallGap }

        Grid {
            readonly property real greatestScale: 1.25
            property size cellSize

            objectName: "Shapes"
            anchors.centerIn: parent
            // Too little to see, but it stops the software renderer from leaving seams in scaled tiles.
            rotation: 0.001
            scale: Math.min(greatestScale, parent.width / Math.max(1, width), parent.height / Math.max(1, height))
        }
    }
}
