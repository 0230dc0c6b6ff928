import QtQuick

// A child of a Label.
Rectangle {
    readonly property real lineHeight: parent ? parent.contentHeight / Math.max(parent.lineCount, 1) : 0
    readonly property real slack: parent ? parent.width - width : 0
    readonly property int alignment: parent ? parent.horizontalAlignment : Text.AlignLeft

    objectName: "Underline"
    x: alignment === Text.AlignLeft ? 0 : alignment === Text.AlignRight ? slack : slack / 2
    y: parent ? (parent.height - parent.contentHeight) / 2 + lineHeight : 0
    width: parent ? parent.contentWidth : 0
    height: lineHeight / 10
    color: parent ? parent.color : "transparent"
}
