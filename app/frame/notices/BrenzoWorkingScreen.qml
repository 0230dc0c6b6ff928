import QtQuick
import Kit

Item {
    anchors.fill: parent

    BusyVeil {
        id: panel
        objectName: "WorkingScreen"
        // Keys must not reach a form below, which gets the focus back afterwards.
        property Item focusBefore
        onVisibleChanged: {
            if (visible) {
                focusBefore = Window.activeFocusItem
                forceActiveFocus()
            } else if (focusBefore && focusBefore.visible && Window.activeFocusItem === panel) {
                focusBefore.forceActiveFocus()
            }
        }
        Keys.onPressed: event => event.accepted = true
    }
}
