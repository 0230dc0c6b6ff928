import QtQuick
import Kit

// The body of a page of cards, which run down the screen in portrait and across it in landscape. There the window
// opens on whole cards and shows no more of the next one than its blank edge, so that no text is cut at the edge: the
// cards of that first view widen in step as far as it takes. In a 16:9 window, a child's figures need no widening.
ScrollArea {
    id: strip

    default property alias cards: grid.data
    // What a card measures across the direction of scrolling.
    readonly property real cardWidth: Math.min(width - 2 * Theme.margin, Theme.shortSide)
    readonly property real cardHeight: Math.min(height - Theme.margin, Theme.columnWidth)
    // Side by side, the shadows fall below the cards and take nothing of the room between them.
    readonly property real cardSpacing: Theme.portrait ? Theme.gap + Theme.depth : Theme.gap
    // How much of the next card the first view shows: less than a card's padding, and so none of its text.
    readonly property real peek: Theme.gap
    readonly property var firstView: Theme.portrait ? { "cards": [], "widening": 1 } : firstViewOf(cardsIn(grid))

    // The visible cards in their order, also those in a group of cards.
    function cardsIn(item) {
        let cards = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.visible)
                cards = cards.concat(child.landscapeWidth === undefined ? cardsIn(child) : [child])
        }
        return cards
    }

    // The cards that lie whole in the first view, and how much wider they are laid so that the next one begins `peek`
    // from the edge. None widens while all of them fit.
    function firstViewOf(cards) {
        const nextCard = width - peek
        const whole = []
        let widths = 0
        let end = Theme.margin
        for (const card of cards) {
            end += card.landscapeWidth + cardSpacing
            if (end > nextCard) break
            whole.push(card)
            widths += card.landscapeWidth
        }
        if (whole.length === 0 || whole.length === cards.length) return { "cards": [], "widening": 1 }
        return { "cards": whole, "widening": (nextCard - Theme.margin - whole.length * cardSpacing) / widths }
    }

    contentWidth: Theme.portrait ? width : grid.width + 2 * Theme.margin
    contentHeight: Theme.portrait ? grid.height + Theme.margin : height

    data: Flow {
        id: grid
        parent: strip.contentItem
        x: Math.max(Theme.margin, (strip.width - width) / 2)
        flow: Theme.portrait ? Flow.TopToBottom : Flow.LeftToRight
        spacing: strip.cardSpacing
    }
}
