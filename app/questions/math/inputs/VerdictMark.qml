import QtQuick
import Kit

// A tick or a cross on its parent's corner, so that right and wrong differ in more than colour.
Badge {
    // "right", "wrong" or "".
    property string verdict
    property bool inset: false

    objectName: "VerdictMark"
    anchors { right: parent.right; top: parent.top; margins: inset ? 0 : -Theme.smallGap }
    z: 1
    visible: verdict !== ""
    size: inset ? Math.min(Theme.iconSize + Theme.gap, parent.width / 4) : Theme.iconSize + Theme.gap
    glyph: verdict === "wrong" ? "close" : "tick"
    tone: verdict === "wrong" ? "berry" : "leaf"
}
