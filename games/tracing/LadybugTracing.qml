import QtQuick

Item {
    objectName: "Tracing"
    anchors.fill: parent
}
