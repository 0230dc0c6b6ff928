import QtQuick

// Holds the tracing game.
Item {
    objectName: "PreschoolPanel"
    anchors.fill: parent
    visible: false
}
