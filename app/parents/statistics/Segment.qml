import QtQuick
import Kit

// One of a Row of options, of which one is on.
Tappable {
    id: segment

    width: (parent.width - (parent.children.length - 1) * parent.spacing) / parent.children.length
    height: Theme.control - Theme.smallGap
    checkable: true
    autoExclusive: true
    Accessible.role: Accessible.RadioButton

    background: Rectangle { radius: Theme.smallRadius; color: segment.checked ? Theme.grape : Theme.cream }
    contentItem: Label { text: segment.text; size: Theme.smallSize; bold: true; color: segment.checked ? Theme.white : Theme.ink; Accessible.ignored: true }
}
