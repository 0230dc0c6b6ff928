import QtQuick
import Kit

// Says, just above a page's Continue button, why it was refused.
Rectangle {
    property alias text: message.text

    z: 1
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    visible: false
    width: message.width + 2 * Theme.gap
    height: message.height + 2 * Theme.smallGap
    radius: height / 2
    color: Theme.white
    border { color: Theme.berry; width: Theme.line }

    ErrorLabel { id: message; anchors.centerIn: parent }
}
