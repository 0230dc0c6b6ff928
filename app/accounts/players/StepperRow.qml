import QtQuick
import Kit

// Something between two arrows.
Item {
    default property alias content: middle.data
    property alias caption: caption.text
    property bool compact: true
    property real arrowsAt: middle.y + middle.height / 2

    width: parent.width
    height: caption.height + Theme.control

    Label { id: caption; width: parent.width; height: text ? implicitHeight : 0; size: Theme.smallSize; color: Theme.softInk }
    Item { id: middle; anchors { top: caption.bottom; bottom: parent.bottom; left: previous.right; right: next.left; leftMargin: Theme.smallGap; rightMargin: Theme.smallGap } }
    IconButton {
        id: previous
        objectName: "PreviousButton"
        y: parent.arrowsAt - height / 2
        compact: parent.compact
        tone: "sun"
        glyph: "back"
        text: Texts.get("Account_Generic_Previous")
    }
    IconButton {
        id: next
        objectName: "NextButton"
        x: parent.width - width
        y: previous.y
        compact: parent.compact
        tone: "sun"
        glyph: "next"
        text: Texts.get("Account_Generic_Next")
    }
}
