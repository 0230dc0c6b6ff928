import QtQuick
import Kit

// A screen with a page that opens over it.
Item {
    anchors.fill: parent

    Item { objectName: "Shown"; anchors.fill: parent }
    Item { objectName: "Closed"; anchors.fill: parent; visible: false }
    Page { objectName: "Over"; scenery: ""; hidesBelow: true; coversParent: true; visible: false }
}
