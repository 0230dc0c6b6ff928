import QtQuick
import Kit

// The card that opens, interrupts or closes a series. Its children form the row of buttons.
Rectangle {
    id: dialog

    default property alias buttons: row.data
    property string tone: "sky"
    property bool celebrates: false

    anchors.fill: parent
    visible: false
    color: Theme.scrim
    onVisibleChanged: if (visible) entrance.restart()

    Blocker {}
    Card {
        id: card
        anchors.centerIn: parent
        width: Theme.portrait ? Theme.columnWidth : Theme.shortSide
        height: column.height + 2 * Theme.margin

        NumberAnimation on scale { id: entrance; running: false; from: 0.88; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }

        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: card.width - 2 * Theme.margin
            spacing: Theme.portrait ? Theme.gap : Theme.smallGap

            Item {
                objectName: "TitlePanel"
                width: parent.width
                height: Theme.control

                Title { objectName: "Text"; anchors.fill: parent; bestFit: true }
            }
            Column {
                objectName: "AvatarPanel"
                width: parent.width
                spacing: parent.spacing

                Rectangle {
                    id: scene
                    objectName: "AvatarBackground"
                    width: parent.width
                    height: Theme.portrait ? 620 : 380
                    radius: Theme.radius
                    color: Theme.pale(Theme.tones[dialog.tone].face)

                    Repeater {
                        // x, y and size, as fractions of the background. Built with the dialog, they only show or hide.
                        model: [[0.05, 0.52, 0.17], [0.17, 0.78, 0.11], [0.82, 0.7, 0.2], [0.72, 0.8, 0.1]]

                        Picture {
                            required property var modelData

                            visible: dialog.celebrates
                            x: modelData[0] * scene.width
                            y: modelData[1] * scene.height
                            width: modelData[2] * scene.height
                            height: width
                            rotation: 60 * (modelData[0] - 0.5)
                            source: "Art/star"
                        }
                    }
                    Picture {
                        objectName: "AvatarImage"
                        x: Theme.portrait ? (parent.width - width) / 2 : 2 * Theme.margin
                        y: parent.height - height - Theme.smallGap
                        width: height
                        height: Theme.portrait ? 400 : 350
                    }
                    SpeechBubble {
                        objectName: "TextBubble"
                        x: parent.width - width - Theme.margin
                        y: Theme.gap
                        width: Theme.portrait ? parent.width - 2 * Theme.margin : parent.width * 0.47
                        height: Theme.portrait ? 140 : 180
                        tailPosition: Theme.portrait ? 0.5 : 0.14

                        Label { objectName: "Text"; anchors.fill: parent; size: Theme.headingSize; bold: true; bestFit: true }
                    }
                }
                SeriesProgress { width: parent.width }
            }
            Column {
                objectName: "ButtonPanel"
                width: parent.width
                spacing: parent.spacing

                Label { objectName: "StartText"; width: parent.width; visible: text !== ""; size: Theme.headingSize; bold: true }
                Row { id: row; anchors.horizontalCenter: parent.horizontalCenter; spacing: Theme.gap }
            }
        }
    }
}
