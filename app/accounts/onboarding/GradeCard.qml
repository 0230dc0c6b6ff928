import QtQuick
import Kit

Choice {
    width: parent.cellWidth
    height: Theme.childControl * 0.88
    autoExclusive: true

    Label { anchors { fill: parent; margins: Theme.smallGap } text: parent.text; bold: true; bestFit: true }
}
