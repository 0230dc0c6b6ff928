import QtQuick

// A modal card over a dimmed screen; while it shows, the ambient motion beneath it stands still. Its children form a
// column; give them `width: parent.width`.
Rectangle {
    id: dialog

    default property alias content: column.data
    // An icon on a badge at the card's top edge.
    property string glyph
    property string tone: "sun"
    property real cardWidth: Theme.portrait ? Theme.columnWidth : Theme.shortSide

    anchors.fill: parent
    color: Theme.scrim
    onVisibleChanged: {
        if (visible) enter()
        kitBridge.cover(dialog, visible)
    }
    Component.onCompleted: if (visible) enter()
    Component.onDestruction: kitBridge.cover(dialog, false)

    // Taking the focus stops the caret of a form below.
    function enter() {
        forceActiveFocus()
        entrance.restart()
        kitBridge.cover(dialog, true)
    }

    Blocker {}
    Card {
        id: card

        readonly property real badgeOverlap: dialog.glyph ? badge.height / 2 : 0

        anchors.centerIn: parent
        anchors.verticalCenterOffset: badgeOverlap / 2
        width: dialog.cardWidth
        height: Math.min(column.height + 2 * Theme.margin + badgeOverlap / 1.5, dialog.height - 2 * Theme.gap - badgeOverlap)

        NumberAnimation on scale { id: entrance; running: false; from: 0.88; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }

        ScrollArea {
            anchors { fill: parent; topMargin: Theme.gap + card.badgeOverlap / 1.5; bottomMargin: Theme.gap }
            contentHeight: column.height + 2 * column.y

            Column {
                id: column
                x: Theme.margin
                y: Theme.margin - Theme.gap
                width: card.width - 2 * Theme.margin
                spacing: Theme.gap
            }
        }
        Badge {
            id: badge
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            visible: dialog.glyph !== ""
            glyph: dialog.glyph
            tone: dialog.tone
        }
    }
}
