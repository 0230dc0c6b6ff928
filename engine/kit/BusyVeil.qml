import QtQuick

// Tells the child to wait, over all of what it covers: it blocks at once, but fades in late, as most waits are over
// before anybody would have read its message. C++ sets the "Message".
Rectangle {
    id: veil

    anchors.fill: parent
    visible: false
    color: Qt.alpha(Theme.ink, 0.45)

    SequentialAnimation on opacity {
        running: veil.visible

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
