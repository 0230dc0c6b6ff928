import QtQuick
import Kit

Choice {
    width: parent.cellWidth
    height: Theme.childControl * 1.3
    autoExclusive: true

    Picture { id: emblem; objectName: "Image"; x: Theme.gap; y: Theme.smallGap; width: height; height: parent.height - 2 * y; source: "Art/star" }
    Title {
        anchors { left: emblem.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: Theme.gap }
        text: parent.text
        size: Theme.headingSize
        bestFit: true
        horizontalAlignment: Text.AlignLeft
    }
}
