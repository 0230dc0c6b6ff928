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
    readonly property real cell: Math.max(Theme.childControl, (large ? room : Math.min(width / columns, room / rows)) - Theme.gap)

    objectName: "AvatarScroll"
    anchors.fill: parent
    contentWidth: cards.width

    Grid {
        id: cards
        x: Math.max(0, (strip.width - width) / 2)
        y: (strip.room - height) / 2
        padding: Theme.gap / 2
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
