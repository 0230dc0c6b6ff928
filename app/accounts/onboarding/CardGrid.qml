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
        // A last row that the cards do not fill stands in the middle, under the full rows. The grid lays every row from
        // the left, and lays them again whenever a card comes, goes or changes its size.
        onPositioningComplete: {
            const cards = []
            for (let i = 0; i < children.length; ++i) {
                if (children[i].visible) cards.push(children[i])
            }
            const left = cards.length % columns
            if (left === 0) return
            const shift = (columns - left) * (cellWidth + spacing) / 2
            for (const card of cards.slice(cards.length - left)) card.x += shift
        }
    }
}
