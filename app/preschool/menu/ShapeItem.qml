import QtQuick
import Kit

// A cell of the album's grid, with its tile in the middle.
Item {
    id: cell

    required property string character
    required property int place
    required property real itemScale
    readonly property var tones: ["coral", "sky", "leaf", "grape", "berry"]

    objectName: "Shape" + character
    width: parent ? parent.cellSize.width : 0
    height: parent ? parent.cellSize.height : 0

    Item {
        anchors.centerIn: parent
        width: 184
        height: 212
        scale: cell.itemScale

        Button {
            id: tile
            objectName: "Tile"
            anchors.fill: parent
            tone: "white"
            text: cell.character
            showsText: false
            radius: Theme.smallRadius * 1.4

            Label {
                width: parent.width
                height: parent.height * 0.64
                text: cell.character
                size: Theme.hugeSize
                bold: true
                wrapMode: Text.NoWrap
                color: Theme.tones[cell.tones[cell.place % cell.tones.length]].edge
            }
            StarDisplay { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 * Theme.line } }
        }
    }
}
