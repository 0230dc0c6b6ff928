import QtQuick
import Kit

Page {
    objectName: "HelpPanel"
    visible: false

    component Entry: Card {
        id: entry

        required property string word

        width: parent.width
        height: question.height + (answer.visible ? answer.height + Theme.gap : 0)

        Tappable {
            id: question
            objectName: entry.word + "Entry"
            width: parent.width
            height: Theme.childControl
            pressedScale: 0.99
            focusRadius: entry.radius
            text: Texts.get("Parents_Help_" + entry.word + "Question")

            Label {
                anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.childControl }
                text: question.text
                bold: true
                horizontalAlignment: Text.AlignLeft
            }

            Rectangle {
                objectName: "ArrowFace"
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                width: Theme.iconSize + Theme.gap
                height: width
                radius: width / 2
                // The open arrow's highlight needs the darker face to stand out.
                color: answer.visible ? Theme.darkGrape : Theme.grape

                Picture { objectName: "Arrow"; x: (parent.width - width) / 2; y: x; width: parent.width / 2; height: width; source: "Icons/next" }
            }
        }

        Label {
            id: answer
            objectName: entry.word + "Answer"
            x: Theme.margin
            y: question.height
            width: parent.width - 2 * x
            visible: false
            text: Texts.get("Parents_Help_" + entry.word + "Answer")
            horizontalAlignment: Text.AlignLeft
        }
    }

    TopBar { id: bar; title: Texts.get("Parents_Help_Title") }

    ScrollArea {
        anchors { fill: parent; topMargin: bar.height }
        contentHeight: entries.height + Theme.margin

        Column {
            id: entries
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 2 * Theme.margin, 1.5 * Theme.columnWidth)
            spacing: Theme.gap + Theme.depth

            Entry { word: "Data" }
            Entry { word: "Bug" }
            Entry { word: "Help" }
            Entry { word: "MoreBrenzo" }
        }
    }
}
