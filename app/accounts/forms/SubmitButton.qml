import QtQuick
import Kit

// A form's one main action.
Button {
    width: parent.width
    height: Theme.control + Theme.smallGap
    compact: true
    tone: "grape"
}
