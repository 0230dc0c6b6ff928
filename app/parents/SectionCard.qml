import QtQuick
import Kit

// A card of a CardStrip, with a heading over a column of children. Give them `width: parent.width`.
Card {
    default property alias content: column.data
    required property CardStrip strip
    property alias title: heading.text
    property alias note: note.text
    property real landscapeWidth: 600
    property alias spacing: column.spacing
    readonly property real padding: Theme.gap + Theme.smallGap / 2

    width: Theme.portrait ? strip.cardWidth : landscapeWidth * (strip.firstView.cards.includes(this) ? strip.firstView.widening : 1)
    height: Theme.portrait ? column.height + 2 * padding : strip.cardHeight

    Column {
        id: column
        x: parent.padding
        y: parent.padding
        width: parent.width - 2 * x
        spacing: Theme.gap

        Column {
            width: parent.width
            visible: heading.text !== ""

            Label { id: heading; width: parent.width; bold: true; horizontalAlignment: Text.AlignLeft }
            Label { id: note; width: parent.width; visible: text !== ""; size: Theme.smallSize; color: Theme.softInk; horizontalAlignment: Text.AlignLeft }
        }
    }
}
