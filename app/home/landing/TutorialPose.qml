import QtQuick
import Kit

// What the tutorial aims at. Its cut-out is a good deal wider than this, and so ends up snug round the parent.
Item {
    objectName: "Pose"
    anchors.centerIn: parent
    width: parent.width - Theme.margin
}
