import QtQuick

// Says in place what is wrong with an input.
Label {
    size: Theme.smallSize
    bold: true
    color: Theme.darkBerry
    horizontalAlignment: Text.AlignLeft
    leftPadding: mark.width + Theme.smallGap

    Icon { id: mark; anchors.verticalCenter: parent.verticalCenter; visible: parent.text !== ""; glyph: "warning"; size: Theme.bodySize; tint: parent.color }
}
