import QtQuick

// What a character says. The tail points down from `tailPosition`, a fraction of the width.
Card {
    default property alias content: inside.data
    property real tailPosition: 0.5
    // How far its tail, a square a margin wide and turned, and its shadow reach beyond its box at most.
    readonly property real reach: Theme.margin

    radius: Theme.smallRadius * 1.4

    Rectangle {
        x: parent.width * parent.tailPosition - width / 2
        y: parent.height - height * 0.6
        width: Theme.margin
        height: width
        radius: 2 * Theme.line
        rotation: 45
        color: parent.color
    }
    Item { id: inside; anchors { fill: parent; margins: Theme.smallGap; leftMargin: Theme.gap; rightMargin: Theme.gap } }
}
