import QtQuick
import Kit

// One pack of the shop: its coins, its questions and how many of them are answered.
Tappable {
    id: pack

    property int coins
    property int maxQuestions
    property string art
    property string tone

    width: Theme.columnWidth
    height: 270
    text: coins + " coins"
    pressedScale: 0.97
    focusRadius: Theme.radius

    background: Card {}

    Rectangle {
        id: plate
        x: Theme.gap
        y: Theme.gap
        width: height
        height: pack.height - 2 * Theme.gap
        radius: Theme.smallRadius
        color: Theme.pale(Theme.tones[pack.tone].face)

        Picture { anchors { fill: parent; margins: Theme.smallGap } source: pack.art }
    }
    Column {
        anchors { left: plate.right; right: go.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }

        Row {
            spacing: Theme.smallGap

            Title { text: "+" + pack.coins }
            Picture { anchors.verticalCenter: parent.verticalCenter; width: Theme.iconSize; height: width; source: "Art/coin" }
        }
        Label { objectName: "QuestionCountText"; color: Theme.softInk; bold: true }
        Item {
            objectName: "ProgressContainer"
            width: parent.width
            height: Theme.iconSize

            ProgressBar { id: bar; objectName: "ProgressBar"; anchors.verticalCenter: parent.verticalCenter; width: parent.width }
            Rectangle {
                x: Math.min(1, bar.progress) * (bar.width - width)
                width: height
                height: parent.height
                radius: height / 2
                visible: bar.progress > 0
                color: Theme.grape

                Label { objectName: "ProgressText"; anchors.centerIn: parent; size: Theme.smallSize; bold: true; color: Theme.white }
            }
        }
    }
    Badge { id: go; anchors { right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter } glyph: "play"; tone: "leaf" }
}
