import QtQuick
import Kit

// The strip above a question: the way out and the series' progress.
Item {
    objectName: "InfoPanel"
    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
    height: Theme.childControl

    IconButton { id: cancel; objectName: "CancelButton"; glyph: "close"; text: "Stop" }
    Card {
        anchors { fill: parent; leftMargin: cancel.visible ? cancel.width + Theme.gap : 0; bottomMargin: Theme.depth }
        radius: height / 2

        SeriesProgress {
            anchors { left: parent.left; right: parent.right; margins: Theme.gap + Theme.smallGap; verticalCenter: parent.verticalCenter }
            iconName: "LockImage"
        }
    }
}
