import QtQuick
import Kit

// The body of a page of cards, which run down the screen in portrait and across it in landscape.
ScrollArea {
    id: strip

    default property alias cards: grid.data
    // What a card measures across the direction of scrolling.
    readonly property real cardWidth: Math.min(width - 2 * Theme.margin, Theme.shortSide)
    readonly property real cardHeight: Math.min(height - Theme.margin, Theme.columnWidth)

    contentWidth: Theme.portrait ? width : grid.width + 2 * Theme.margin
    contentHeight: Theme.portrait ? grid.height + Theme.margin : height

    data: Flow {
        id: grid
        parent: strip.contentItem
        x: Math.max(Theme.margin, (strip.width - width) / 2)
        flow: Theme.portrait ? Flow.TopToBottom : Flow.LeftToRight
        spacing: Theme.gap + Theme.depth
    }
}
