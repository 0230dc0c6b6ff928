import QtQuick

Item {
    objectName: "BrenzoVideoBox"
    anchors.fill: parent
}
