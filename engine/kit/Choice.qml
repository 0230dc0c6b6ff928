import QtQuick

// A card that can be picked, and then shows a frame and a tick. Siblings with `autoExclusive` form a group, which
// starts with none picked.
Tappable {
    id: choice

    property color color: Theme.white
    property real radius: Theme.smallRadius * 1.4

    checkable: true
    focusRadius: radius
    Accessible.role: Accessible.RadioButton

    background: Card {
        radius: choice.radius
        color: choice.checked ? Theme.pale(Theme.sun) : choice.color
        border { width: choice.checked ? 2 * Theme.line : Theme.line / 2; color: choice.checked ? Theme.grape : Theme.sand }
    }

    Badge {
        z: 2
        anchors { right: parent.right; top: parent.top; margins: -Theme.depth }
        visible: choice.checked
        size: Theme.iconSize + Theme.smallGap
        glyph: "tick"
        tone: "grape"
    }
}
