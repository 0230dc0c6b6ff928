import QtQuick
import Kit

// The cards of a page, centred while they fit and scrolling when they do not. A card takes `parent.cellWidth`.
ScrollArea {
    id: area

    property alias columns: grid.columns

    objectName: "ScrollView"
    anchors.fill: parent
    contentHeight: grid.height

    Grid {
        id: grid

        readonly property real cellWidth: (area.width - 2 * padding + spacing) / columns - spacing

        objectName: "Cards"
        y: Math.max(0, (area.height - height) / 2)
        padding: Theme.gap
        spacing: Theme.gap
    }
}
