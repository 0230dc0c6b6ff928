import QtQuick
import Kit

Item {
    anchors.fill: parent

    // It blocks at once, but fades in late: most waits are over before anybody would have read the message.
    Rectangle {
        id: panel
        objectName: "WorkingScreen"
        anchors.fill: parent
        visible: false
        color: Qt.alpha(Theme.ink, 0.45)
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

        SequentialAnimation on opacity {
            running: panel.visible

            PropertyAction { value: 0 }
            PauseAnimation { duration: 1.5 * Theme.smooth }
            NumberAnimation { to: 1; duration: Theme.smooth }
        }

        Blocker {}
        Card {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height * 0.1 }
            width: Theme.columnWidth * 0.8
            height: Theme.childControl

            Spinner { id: spinner; x: Theme.margin; y: (parent.height - height) / 2 - Theme.smallGap / 2; dotSize: Theme.smallSize }
            Label {
                objectName: "Message"
                anchors { left: spinner.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: Theme.gap }
                bold: true
                bestFit: true
            }
        }
    }
}
