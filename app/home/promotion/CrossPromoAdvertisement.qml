import QtQuick
import Kit

Dialog {
    objectName: "CrossPromoAdvertisement"
    visible: false

    Column {
        objectName: "Panel"
        width: parent.width
        spacing: Theme.gap

        Picture {
            objectName: "CrossPromoImage"
            width: parent.width
            height: Theme.portrait ? 640 : 480

            IconButton { objectName: "CloseButton"; anchors { right: parent.right; rightMargin: -Theme.gap; top: parent.top; topMargin: -Theme.smallGap } tone: "plain"; glyph: "close"; text: "Close" }
        }
        Label { objectName: "DownloadText"; width: parent.width; bold: true }
        Button { objectName: "DownloadButton"; width: parent.width; glyph: "lock" }
    }
}
