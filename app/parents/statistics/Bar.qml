import QtQuick
import Kit

// One column of a Chart: a bar in a track that stands for 100%, its "Figure" above and its caption below.
Item {
    id: column

    property real barHeight: 0
    property color color
    property alias caption: caption.text
    property real figureSize: Theme.bodySize

    width: parent.columnWidth
    height: parent.height

    Label {
        objectName: "Figure"
        anchors { left: parent.left; right: parent.right; bottom: track.top; bottomMargin: Theme.smallGap }
        size: column.figureSize
        bold: true
    }

    Rectangle {
        id: track
        anchors { horizontalCenter: parent.horizontalCenter; bottom: caption.top }
        width: Theme.control
        height: column.parent.fullBar
        radius: Theme.smallGap
        color: Theme.cream

        Rectangle { objectName: "Bar"; anchors.bottom: parent.bottom; width: parent.width; height: column.barHeight; radius: parent.radius; color: column.color }
    }

    Label { id: caption; anchors.bottom: parent.bottom; width: parent.width; height: Theme.titleSize; size: Theme.smallSize; bestFit: true }
}
