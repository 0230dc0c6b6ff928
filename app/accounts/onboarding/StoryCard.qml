import QtQuick
import Kit

Card {
    property alias text: caption.text

    width: Theme.columnWidth * 0.85
    height: Theme.columnWidth * (Theme.portrait ? 0.95 : 0.63)

    Picture {
        objectName: "Image"
        anchors { top: parent.top; left: parent.left; right: parent.right; bottom: caption.top; margins: Theme.gap; bottomMargin: 0 }
        source: "Art/gift"
    }
    Title {
        id: caption
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        height: parent.height * 0.22
        size: Theme.portrait ? Theme.headingSize : Theme.bodySize
        bestFit: true
    }
}
