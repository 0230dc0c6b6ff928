import QtQuick
import Kit

Tappable {
    id: tile

    width: Theme.portrait ? 480 : 420
    height: Theme.portrait ? 440 : 410
    focusRadius: Theme.radius
    background: Card {}

    Picture {
        id: thumbnail
        objectName: "Thumbnail"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.smallGap }
        height: width * 9 / 16
        source: "Backgrounds/meadow"
        fill: Picture.Crop
        radius: Theme.radius - Theme.smallGap
    }
    Badge { id: play; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: thumbnail.bottom; verticalCenterOffset: Theme.depth } size: Theme.control - Theme.smallGap; glyph: "play"; tone: "coral" }
    Label { objectName: "Title"; anchors { top: play.bottom; bottom: parent.bottom; left: thumbnail.left; right: thumbnail.right; bottomMargin: Theme.smallGap } text: tile.text; bold: true; bestFit: true }
}
