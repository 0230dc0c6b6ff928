import QtQuick
import Kit

Choice {
    id: tile

    width: parent ? parent.cellWidth : 0
    height: Theme.childControl - Theme.smallGap
    // A tap on the ticked tile leaves it ticked.
    onToggled: checked = true
    leftPadding: Theme.gap
    rightPadding: Theme.gap

    contentItem: Label { text: tile.text; bold: true; bestFit: true; Accessible.ignored: true }
}
