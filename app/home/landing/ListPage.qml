import QtQuick
import Kit

// A page of tiles that scrolls, with a way back and an information button. C++ fills "Tiles" and "Footer".
Page {
    property alias title: bar.title
    property alias informs: info.visible

    visible: false
    // The scenery covers the page, whose own colour would be filled for nothing under it, also under the video player
    // that opens over the list.
    color: "transparent"

    // The tiles scroll away under it.
    Rectangle { width: parent.width; height: bar.height; color: Theme.cream }
    Rectangle { y: bar.height; z: 1; width: parent.width; height: 2 * Theme.line; color: Theme.darkSand }
    TopBar {
        id: bar
        compact: false

        IconButton { id: info; objectName: "InfoButton"; anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } compact: true; glyph: "info"; text: "Information" }
    }
    ScrollArea {
        objectName: "Scroll"
        anchors { fill: parent; topMargin: bar.height }
        contentHeight: column.height

        Column {
            id: column
            width: parent.width
            topPadding: Theme.margin
            bottomPadding: Theme.margin
            spacing: Theme.margin

            Grid { objectName: "Tiles"; anchors.horizontalCenter: parent.horizontalCenter; columns: Theme.portrait ? 2 : 4; spacing: Theme.gap + Theme.depth }
            Row { objectName: "Footer"; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
}
