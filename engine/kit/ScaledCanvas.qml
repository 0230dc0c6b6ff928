import QtQuick

// Fills its parent with a scale of its own, made from a reference resolution and from how far to match its height
// (1) rather than its width (0). It only ever scales down, so its children keep at least the room of the design size.
Item {
    property size reference: Qt.size(0, 0)
    property real match: 0.5

    transformOrigin: Item.TopLeft
    scale: reference.width > 0 && parent.width > 0
           ? Math.min(1, Math.pow(parent.width / reference.width, 1 - match) * Math.pow(parent.height / reference.height, match))
           : 1
    width: parent.width / scale
    height: parent.height / scale
}
