import QtQuick

// Holds the pages that cover the home screen: the math lab and the statistics panel.
Item {
    objectName: "ParentsHub"
    anchors.fill: parent
}
