import QtQuick
import Kit

Choice {
    width: parent.cellWidth
    height: Theme.childControl * (Theme.portrait ? 1.7 : 1.5)

    Picture {
        objectName: "Image"
        anchors { top: parent.top; left: parent.left; right: parent.right; bottom: caption.top; margins: Theme.smallGap; bottomMargin: 0 }
        source: "Art/star"
    }
    Label {
        id: caption
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.smallGap }
        height: Theme.iconSize
        text: parent.text
        bold: true
        bestFit: true
    }
}
