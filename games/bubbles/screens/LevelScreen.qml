import QtQuick
import Kit

Page {
    id: screen

    property int number: 1
    property int coins: 0

    Playfield {
        objectName: "Playfield"
        anchors { fill: parent; margins: Theme.gap; topMargin: Theme.portrait ? leave.height + 2 * Theme.gap : Theme.gap }
    }
    IconButton { id: leave; objectName: "LeaveLevelButton"; x: Theme.gap; y: Theme.gap; glyph: "back"; text: "Back to the map" }
    Card {
        x: Theme.portrait ? (parent.width - width) / 2 - Theme.gap : leave.x + leave.width + Theme.gap
        anchors.verticalCenter: leave.verticalCenter
        width: name.width + 2 * Theme.margin
        height: Theme.control
        color: Theme.grape

        Title { id: name; objectName: "LevelName"; anchors.centerIn: parent; text: "Level " + screen.number; size: Theme.headingSize; color: Theme.white }
    }
    Card {
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: leave.verticalCenter }
        width: purse.width + 2 * Theme.gap
        height: Theme.control

        Purse { id: purse; anchors.centerIn: parent; amount: screen.coins }
    }
}
