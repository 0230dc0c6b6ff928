import QtQuick
import Kit

// It has to work before the server-driven texts have arrived, so its captions are its own.
Item {
    id: view

    component LongText: ScrollArea {
        default property alias paragraphs: content.data

        objectName: "Scroll View"
        width: parent.width
        height: Math.min(contentHeight, (Theme.portrait ? Theme.longSide : Theme.shortSide) * 0.38)
        contentHeight: content.height

        Item {
            objectName: "Viewport"
            width: parent.width - Theme.gap

            Column { id: content; objectName: "Content"; width: parent.width; spacing: Theme.gap }
        }
    }
    component Paragraph: Label { width: parent.width; size: Theme.smallSize; horizontalAlignment: Text.AlignLeft }

    objectName: "ErrorView"
    anchors.fill: parent

    Item {
        objectName: "Panel"
        anchors.fill: parent
        visible: false

        Dialog {
            objectName: "InfoScreen"
            glyph: "warning"
            tone: "coral"

            Column {
                objectName: "Layout"
                width: parent.width
                spacing: Theme.gap

                Label { objectName: "InfoMessageText"; width: parent.width; bold: true }
                LongText { Paragraph { objectName: "ScrollText" } }
                Button { objectName: "CloseButton"; width: parent.width; text: "OK" }
                LinkButton { objectName: "MoreInfoButton"; width: parent.width; text: "More information" }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: count.text !== ""

                    Label { id: count; objectName: "ErrorCountText"; size: Theme.smallSize; color: Theme.softInk }
                    Label { text: " more to come"; size: Theme.smallSize; color: Theme.softInk }
                }
            }
        }
        Dialog {
            objectName: "ErrorDetailScreen"
            glyph: "warning"
            tone: "coral"

            LongText {
                Paragraph { objectName: "ErrorMessageText"; bold: true }
                Paragraph { objectName: "ErrorDetailsText" }
                Paragraph { objectName: "ErrorStackTraceText"; color: Theme.softInk }
            }
            Row {
                spacing: Theme.gap

                Button { objectName: "CopyButton"; width: close.width; compact: true; tone: "plain"; glyph: "copy"; text: "Copy" }
                Button { id: close; objectName: "CloseButton"; width: (parent.parent.width - Theme.gap) / 2; compact: true; text: "OK" }
            }
        }
    }
}
