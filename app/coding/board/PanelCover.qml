import QtQuick
import Kit

// A card that lies over the whole command panel, with its one child in the middle. The puzzle stays in view.
Item {
    default property alias content: middle.data

    anchors.fill: parent

    Blocker {}
    Slab { anchors.fill: parent; tone: "white"; radius: Theme.smallRadius + Theme.smallGap }
    Item { id: middle; anchors.centerIn: parent; width: childrenRect.width; height: childrenRect.height }
}
