import QtQuick
import Kit

Tappable {
    id: tile

    width: Theme.portrait ? 440 : 400
    height: width + Theme.gap
    focusRadius: Theme.radius
    background: Card {}

    Picture { id: icon; objectName: "IconImage"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap } width: parent.width - 2 * Theme.margin; height: width }
    Label { anchors { top: icon.bottom; bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.smallGap } text: tile.text; bold: true; bestFit: true }
    // A grown-up has to say yes.
    Badge { anchors { right: icon.right; top: icon.top; margins: -Theme.smallGap } size: Theme.iconSize + Theme.smallGap; glyph: "lock"; tone: "grape" }
}
