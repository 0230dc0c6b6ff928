import QtQuick

// A tick box with a caption.
Tappable {
    id: toggle

    property bool invalid: false

    checkable: true
    implicitWidth: leftPadding + contentItem.implicitWidth
    implicitHeight: Math.max(Theme.control - Theme.smallGap, contentItem.implicitHeight)
    leftPadding: indicator.width + Theme.gap * 0.75
    pressedScale: 0.99
    Accessible.role: Accessible.CheckBox

    indicator: Rectangle {
        y: (toggle.height - height) / 2
        width: Theme.iconSize + Theme.depth
        height: width
        radius: Theme.smallRadius * 0.7
        color: toggle.checked ? Theme.grape : Theme.white
        border { width: Theme.line; color: toggle.invalid ? Theme.berry : toggle.checked ? Theme.darkGrape : Theme.softInk }

        Icon { anchors.centerIn: parent; visible: toggle.checked; glyph: "tick"; size: parent.width * 0.66; tint: Theme.white }
    }
    contentItem: Label {
        text: toggle.text
        horizontalAlignment: Text.AlignLeft
        Accessible.ignored: true
    }
}
