import QtQuick
import Kit

ScrollArea {
    id: strip

    property int count: 0
    // One row of cards as tall as the strip, to be swiped through, in place of all of them at once.
    property bool large: false
    readonly property int rows: large || width > 3 * height ? 1 : 2
    readonly property int columns: Math.max(1, Math.ceil(count / rows))
    // The cards keep above the bar, which would cross their lower edge.
    readonly property real room: height - barRoom
    // The strip spans the screen, and its cards keep the screen's margins at either end.
    readonly property real across: width - 2 * Theme.margin + Theme.gap
    readonly property real fullCell: Math.max(Theme.childControl, (large ? room : Math.min(across / columns, room / rows)) - Theme.gap)
    // A row that would scroll only a little is made to fit instead, its cards smaller by a quarter at most, rather than
    // leave its last card at the window's edge.
    readonly property real fittingCell: across / columns - Theme.gap
    readonly property real cell: fittingCell >= 0.75 * fullCell ? Math.min(fullCell, fittingCell) : fullCell

    objectName: "AvatarScroll"
    anchors.fill: parent
    contentWidth: cards.width

    Grid {
        id: cards
        x: Math.max(0, (strip.width - width) / 2)
        y: (strip.room - height) / 2
        topPadding: Theme.gap / 2
        bottomPadding: topPadding
        leftPadding: Theme.margin
        rightPadding: leftPadding
        columns: strip.columns
        spacing: Theme.gap

        Repeater {
            model: strip.count

            Choice {
                required property int index

                objectName: "Avatar" + index
                width: strip.cell
                height: strip.cell
                autoExclusive: true
                // One picked at the edge comes whole into view, its frame and tick too.
                onClicked: strip.bringIntoView(this)

                Picture { objectName: "Image"; anchors { fill: parent; margins: Theme.smallGap } }
            }
        }
    }
}
