import QtQuick
import Kit

// A letter's thing, and below it the thing's name, which the traced letter begins.
Item {
    id: reward

    property real letterWidth: 0

    objectName: "LetterReward"
    anchors.fill: parent

    Item {
        anchors { centerIn: parent; verticalCenterOffset: Theme.portrait ? -130 : -50 }

        Tappable {
            objectName: "ObjectButton"
            width: Theme.portrait ? 340 : 280
            height: width
            visible: false
            text: "Again"
            pressedScale: 1

            // Drawn finely enough for twice its size, which it grows to.
            Picture { objectName: "ObjectPicture"; anchors.fill: parent; pixelsPerUnit: 2 * Theme.pixelsPerUnit }
        }
    }
    Row {
        anchors { centerIn: parent; verticalCenterOffset: Theme.portrait ? 360 : 300 }

        Item { objectName: "LetterPlace"; width: reward.letterWidth; height: name.height }
        Item {
            width: Math.max(1, name.width)
            height: name.height

            Label {
                id: name
                objectName: "ObjectName"
                width: Math.min(implicitWidth, reward.width - reward.letterWidth - 2 * Theme.margin)
                height: 300
                size: 190
                bold: true
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
            }
        }
    }
}
