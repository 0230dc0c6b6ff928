import QtQuick
import Kit

// A grown-up's form on a card, with a mascot above it or, in landscape, beside it. Its children form a column; give
// them `width: parent.width`.
Page {
    id: page

    default property alias content: column.data
    property string heading
    property alias lead: leadText.text
    property alias leadName: leadText.objectName
    property string mascot: "owl"
    // Gets the focus when the page comes up.
    property Item firstField

    visible: false
    onVisibleChanged: if (visible && firstField) firstField.forceActiveFocus()

    ScrollArea {
        id: area

        readonly property real mascotSize: Theme.columnWidth * (Theme.portrait ? 0.4 : 0.6)
        readonly property real above: Theme.portrait ? mascotSize * 0.8 : 0

        anchors.fill: parent
        contentHeight: Math.max(height, card.height + above + 2 * Theme.gap)

        Picture {
            x: Theme.portrait ? (area.width - width) / 2 : card.x - width - Theme.gap
            y: Theme.portrait ? card.y - area.above : (area.height - height) / 2
            width: area.mascotSize
            height: width
            source: "Mascots/" + page.mascot + "/still"
        }
        Card {
            id: card
            x: (area.width - width + (Theme.portrait ? 0 : area.mascotSize)) / 2
            y: (area.contentHeight - height + area.above) / 2
            width: Theme.columnWidth + Theme.margin
            height: column.height + 2 * column.y

            Column {
                id: column
                x: Theme.margin
                y: Theme.portrait ? Theme.margin : Theme.gap
                width: parent.width - 2 * x
                spacing: Theme.portrait ? Theme.gap : Theme.smallGap

                Title { width: parent.width; text: page.heading; size: Theme.portrait ? Theme.titleSize : Theme.headingSize }
                Label { id: leadText; width: parent.width; visible: text !== ""; color: Theme.softInk }
            }
        }
    }
    TopBar {}
}
