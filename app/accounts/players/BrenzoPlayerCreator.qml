import QtQuick
import Kit
import "../forms"

Item {
    anchors.fill: parent

    component Value: Title { anchors.fill: parent; size: Theme.headingSize; bestFit: true }
    component GenderChoice: Row {
        property alias glyph: icon.glyph
        property alias text: word.text

        anchors.centerIn: parent
        spacing: Theme.smallGap

        Icon { id: icon; anchors.verticalCenter: parent.verticalCenter; size: Theme.titleSize; tint: Theme.grape }
        Title { id: word; size: Theme.headingSize }
    }

    Page {
        id: screen

        property bool editing: false

        objectName: "CreatePlayerScreen"
        visible: false

        TopBar { id: bar; title: Texts.get(screen.editing ? "Account_Player_EditHeader" : "Account_Player_NewHeader") }
        Card {
            anchors { fill: container; margins: -Theme.margin; bottomMargin: -2 * Theme.margin - save.height }
        }
        Item {
            id: container

            readonly property real columnWidth: Theme.columnWidth * (Theme.portrait ? 0.94 : 0.8)

            objectName: "Container"
            x: (parent.width - width) / 2
            y: bar.height / 2 + (parent.height - height - save.height - Theme.margin) / 2 - Theme.smallGap
            width: rows.x + rows.width
            height: Math.max(avatar.height, rows.y + rows.height)

            StepperRow {
                id: avatar
                objectName: "Avatar"
                width: container.columnWidth
                height: portrait.height + nickname.height + Theme.gap
                arrowsAt: portrait.height / 2

                AvatarPortrait { id: portrait; anchors.horizontalCenter: parent.horizontalCenter; height: Theme.columnWidth * (Theme.portrait ? 0.5 : 0.42) }
                Field {
                    id: nickname
                    objectName: "NicknameField"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: avatar.width
                    glyph: "person"
                    placeholderText: Texts.get("Account_Player_Nickname")
                }
            }
            Column {
                id: rows
                x: Theme.portrait ? 0 : avatar.width + 2 * Theme.margin
                y: Theme.portrait ? avatar.height + Theme.gap : 0
                width: container.columnWidth
                spacing: Theme.gap

                StepperRow {
                    objectName: "Grade"
                    caption: Texts.get("Account_Player_Grade")

                    Value { objectName: "NumberText" }
                }
                StepperRow {
                    objectName: "Subject"
                    caption: Texts.get("Account_Player_Subject")

                    Value { objectName: "SubjectText" }
                }
                StepperRow {
                    objectName: "Gender"
                    caption: Texts.get("Account_Player_Gender")

                    GenderChoice { objectName: "BoyImage"; glyph: "boy"; text: Texts.get("Account_Player_Boy") }
                    GenderChoice { objectName: "GirlImage"; glyph: "girl"; text: Texts.get("Account_Player_Girl") }
                    GenderChoice { objectName: "NoGenderImage"; glyph: "person"; text: Texts.get("Account_Player_NoGender") }
                }
            }
        }
        SubmitButton {
            id: save
            objectName: "CreatePlayerButton"
            anchors { horizontalCenter: parent.horizontalCenter; top: container.bottom; topMargin: Theme.margin }
            width: container.columnWidth
            text: Texts.get("Account_Generic_Save")
        }
    }
}
