import QtQuick
import Kit

Choice {
    id: tile

    width: parent ? parent.cellWidth : 0
    height: Theme.childControl + 2 * Theme.bodySize
    autoExclusive: true

    Picture {
        id: flag
        objectName: "FlagImage"
        anchors { top: parent.top; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: Theme.childControl
        height: Theme.control
        radius: Theme.smallGap
        // Shown until the flag has arrived.
        source: "Art/cloud"
    }
    Label {
        anchors { top: flag.bottom; bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.depth }
        text: tile.text
        size: Theme.smallSize
        bestFit: true
        Accessible.ignored: true
    }
}
