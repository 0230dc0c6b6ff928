import QtQuick
import Kit

// How far a series has come, with what it leads to at the end of the bar.
Item {
    id: container

    property string icon
    property alias iconName: picture.objectName

    objectName: "ProgressContainer"
    height: Theme.control

    ProgressBar {
        objectName: "Progress"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - (picture.visible ? picture.width / 2 : 0)
        height: Theme.iconSize

        Label { objectName: "ProgressText"; anchors.centerIn: parent; size: Theme.smallSize; bold: true }
    }
    Picture {
        id: picture
        objectName: "Image"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: height
        height: parent.height + Theme.smallGap
        visible: container.icon !== ""
        source: container.icon
    }
}
