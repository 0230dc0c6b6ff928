import QtQuick

Item {
    objectName: "Mascots"
    anchors.fill: parent
}
