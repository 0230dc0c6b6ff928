import QtQuick
import Kit
import ".."

Page {
    id: panel

    readonly property real sideWidth: Theme.portrait ? Math.min(width - 2 * Theme.margin, Theme.shortSide) : 720

    objectName: "MathPanel"
    visible: false

    component Step: Label { bold: true; horizontalAlignment: Text.AlignLeft }

    component Tab: Choice {
        id: tab

        property alias picture: art.source

        width: (parent.width - 2 * parent.spacing) / 3
        height: 260
        autoExclusive: true

        Picture { id: art; anchors { fill: parent; margins: Theme.gap; bottomMargin: name.height } opacity: tab.checked ? 1 : 0.6 }
        Label { id: name; anchors.bottom: parent.bottom; width: parent.width; height: Theme.titleSize + Theme.smallGap; text: tab.text; size: Theme.smallSize; bold: true }
    }

    // What a subject without topics is about.
    component SubjectPage: Card {
        property alias picture: art.source
        property alias title: heading.text
        property alias about: about.text

        anchors { fill: parent; bottomMargin: Theme.gap }

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Picture { id: art; width: parent.width; height: Theme.portrait ? 340 : 280 }
            Title { id: heading; width: parent.width; size: Theme.headingSize }
            Label { id: about; width: parent.width; color: Theme.softInk }
        }
    }

    TopBar { id: bar; title: Texts.get("Parents_Mathlab_Title") }

    IconButton {
        objectName: "FlagButton"
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        compact: true
        text: Texts.get("Parents_Mathlab_Language")

        Picture { objectName: "CurrentFlag"; anchors.centerIn: parent; width: Theme.iconSize; height: width; source: "Art/language" }
    }

    Column {
        id: side
        x: Theme.portrait ? (panel.width - width) / 2 : Theme.margin
        y: bar.height
        width: panel.sideWidth
        spacing: Theme.gap

        Card {
            width: parent.width
            height: Theme.childControl + 2 * Theme.gap

            Item {
                objectName: "TopicsTop"
                anchors { fill: parent; margins: Theme.gap }

                ChildStrip { anchors { fill: parent; rightMargin: statistics.width + Theme.smallGap } }
                Button {
                    id: statistics
                    objectName: "StatisticsButton"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: Theme.portrait ? implicitWidth : height
                    compact: true
                    tone: "plain"
                    glyph: "chart"
                    showsText: Theme.portrait
                    text: Texts.get("Parents_Statistics_Title")
                }
            }

            Row {
                objectName: "LevelsTop"
                anchors.centerIn: parent
                visible: false
                spacing: Theme.smallGap

                IconButton { objectName: "TopicBackButton"; compact: true; tone: "plain"; glyph: "back"; text: "Back" }
                Picture { objectName: "TopicImage"; width: Theme.control; height: width; source: "Art/subject-math" }
                Column {
                    width: side.width - 3 * (Theme.control + Theme.smallGap) - 2 * Theme.gap

                    Step { objectName: "TopicName"; width: parent.width }
                    Step { objectName: "GradeLine"; width: parent.width; bold: false }
                }
                IconButton { objectName: "PlayButton"; compact: true; tone: "leaf"; glyph: "play"; text: Texts.get("Generic_Generic_KEY_PLAY") }
            }
        }

        Step { id: chooseSubject; objectName: "ChooseSubject"; text: "1." + Texts.get("Account_Player_KEY_CHOOSESUB") }

        Row {
            width: parent.width
            spacing: Theme.gap

            Tab { objectName: "MathTab"; picture: "Art/subject-math"; text: Texts.get("Parents_Subject_Math") }
            Tab { objectName: "ProgTab"; picture: "Art/subject-prog"; text: Texts.get("Parents_Subject_Prog") }
            Tab { objectName: "ToddlerTab"; picture: "Art/subject-preschool"; text: Texts.get("Parents_Subject_Preschool") }
        }
    }

    Item {
        x: Theme.portrait ? side.x : side.x + side.width + Theme.margin
        y: Theme.portrait ? side.y + side.height + Theme.margin : side.y
        width: Theme.portrait ? side.width : panel.width - x - Theme.margin
        height: (Theme.portrait ? actions.y - Theme.smallGap : panel.height - Theme.gap) - y

        Item {
            objectName: "MathPage"
            anchors.fill: parent

            // Beside the first step, the second begins on its line, so that it reads after it.
            Step { id: step; objectName: "ChangeTopic"; y: Theme.portrait ? 0 : chooseSubject.y; text: "2." + Texts.get("Account_Player_KEY_CHANGETOPICS") }

            ScrollArea {
                id: topics
                anchors { fill: parent; topMargin: step.y + step.height + Theme.smallGap; leftMargin: -grid.inset; rightMargin: -grid.inset }
                contentHeight: grid.y + grid.height + Theme.gap

                Grid {
                    id: grid

                    readonly property real cellPadding: 60
                    readonly property real cellWidth: Math.abs(topics.width * 0.5) - cellPadding
                    readonly property real inset: cellPadding - spacing / 2

                    objectName: "TopicGrid"
                    x: inset
                    y: Theme.smallGap
                    columns: 2
                    spacing: Theme.gap
                }

                Item { objectName: "Viewport"; Column {} }
            }
        }

        SubjectPage { objectName: "ProgPage"; picture: "Art/subject-prog"; title: Texts.get("Parents_Mathlab_ProgTitle"); about: Texts.get("Parents_Mathlab_ProgAbout") }
        SubjectPage { objectName: "ToddlerPage"; picture: "Art/subject-preschool"; title: Texts.get("Parents_Mathlab_PreschoolTitle"); about: Texts.get("Parents_Mathlab_PreschoolAbout") }
    }

    Column {
        id: actions
        x: side.x
        y: panel.height - height - (leave.visible ? Theme.smallGap : Theme.margin)
        width: side.width

        Button { objectName: "UpdateButton"; width: parent.width; height: Theme.control + Theme.smallGap; compact: true; glyph: "tick"; text: Texts.get("Parents_Mathlab_Update") }
        LinkButton { id: leave; objectName: "LeaveButton"; width: parent.width; text: Texts.get("Parents_Mathlab_Leave") }
    }
}
