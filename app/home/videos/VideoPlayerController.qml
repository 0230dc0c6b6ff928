import QtQuick
import Kit

Page {
    id: player

    property bool paused: false

    signal touched()

    objectName: "VideoPlayerContent"
    // It opens over the video list, which draws nothing under it meanwhile, nor does anything below.
    hidesBelow: true
    coversParent: true
    scenery: Theme.portrait ? "night" : ""
    // The scenery covers the page, whose own colour would be filled for nothing under it.
    color: scenery ? "transparent" : Qt.darker(Theme.ink, 1.4)
    visible: false

    MouseArea { objectName: "Surface"; anchors.fill: parent; onPressed: player.touched() }
    Item {
        id: screen
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height * 16 / 9)
        height: width * 9 / 16

        // Until the video shows a picture of its own, which covers it.
        Item {
            objectName: "Poster"
            anchors.fill: parent

            Rectangle { anchors.fill: parent; visible: Theme.portrait; color: Theme.sun }
            Picture { objectName: "Thumbnail"; anchors.fill: parent; fill: Picture.Crop }
        }
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.top } height: Theme.depth; visible: Theme.portrait; color: Theme.sun }
        Rectangle { anchors { left: parent.left; right: parent.right; top: parent.bottom } height: Theme.depth; visible: Theme.portrait; color: Theme.sun }
        Item { objectName: "VideoPlayersHolder"; anchors.fill: parent }
    }
    Item {
        objectName: "VideoUI"
        anchors.fill: parent

        Card {
            x: Theme.portrait ? (parent.width - width) / 2 : back.x + back.width + Theme.gap
            y: Theme.portrait ? screen.y - height - Theme.margin : back.y + (back.height - height - Theme.depth) / 2
            width: title.width + 2 * Theme.margin
            height: Theme.control
            color: Theme.sand

            Title {
                id: title
                objectName: "VideoTitle"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, Theme.columnWidth - Theme.margin)
                size: Theme.headingSize
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
        IconButton {
            objectName: "PauseButton"
            x: Theme.portrait ? (parent.width - width) / 2 : parent.width - width - Theme.gap
            y: Theme.portrait ? screen.y + screen.height + Theme.margin : parent.height - height - Theme.gap
            implicitHeight: Theme.childControl * 1.25
            tone: "sun"
            glyph: player.paused ? "play" : "pause"
            text: player.paused ? "Play" : "Pause"
            onPressed: player.touched()
        }
        // Where the busy overlay is drawn while a video loads: the child can still leave by the back button.
        Item { objectName: "Loading"; anchors.fill: parent }
        IconButton { id: back; objectName: "BackButton"; x: Theme.gap; y: Theme.gap; glyph: "back"; text: "Back" }
    }
}
