import QtQuick
import Kit

Rectangle {
    width: height
    radius: height / 2
    color: Theme.pale(Theme.sky)

    Picture { objectName: "AvatarImage"; anchors { fill: parent; margins: Theme.smallGap } }
}
