import QtQuick

// A quiet action for grown-ups.
Tappable {
    id: link

    property real textSize: Theme.bodySize

    implicitWidth: contentItem.implicitWidth + 2 * Theme.smallGap
    implicitHeight: Theme.control - Theme.smallGap
    pressedScale: 0.98

    contentItem: Label {
        text: link.text
        size: link.textSize
        color: link.enabled ? Theme.darkGrape : Theme.softInk
        font.underline: link.enabled
        bold: true
        Accessible.ignored: true
    }
}
