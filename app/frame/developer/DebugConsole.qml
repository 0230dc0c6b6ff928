import QtQuick
import Kit

Item {
    objectName: "DebugConsole"
    anchors.fill: parent

    IconButton {
        objectName: "ShowConsoleButton"
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
        compact: true
        glyph: "info"
        text: "Show console"
    }
    Rectangle {
        objectName: "Console"
        anchors.fill: parent
        visible: false
        color: Theme.ink

        Blocker {}
        Column {
            id: header
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            spacing: Theme.smallGap

            Flow {
                width: parent.width
                spacing: Theme.smallGap

                IconButton { objectName: "HideConsoleButton"; compact: true; glyph: "close"; text: "Hide console" }
                Button { objectName: "ClearButton"; compact: true; tone: "plain"; text: "Clear" }
                Button { objectName: "CopyButton"; compact: true; tone: "plain"; text: "Copy" }
                Button { objectName: "MailButton"; compact: true; tone: "plain"; text: "Mail" }
                Button { objectName: "AnalyticsIdButton"; compact: true; tone: "plain"; text: "Analytics id" }
                Button { objectName: "ClearPrefsButton"; compact: true; tone: "berry"; text: "Wipe and quit" }
            }
            Field { objectName: "AnalyticsId"; width: parent.width; readOnly: true; placeholderText: "Analytics id" }
            Label { objectName: "VersionText"; size: Theme.smallSize; color: Theme.sky }
            Label { objectName: "StaticInfoText"; size: Theme.smallSize; color: Theme.sky }
        }
        ScrollArea {
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: Theme.gap }
            contentHeight: log.height

            Label {
                id: log
                objectName: "ConsoleText"
                width: parent.width
                size: Theme.smallSize
                color: Theme.white
                textFormat: Text.StyledText
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
}
