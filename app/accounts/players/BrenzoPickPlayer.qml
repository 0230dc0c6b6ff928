import QtQuick
import Kit

Item {
    anchors.fill: parent

    Page {
        objectName: "PickPlayerPanel"
        visible: false
        scenery: "meadow"

        Card {
            anchors.centerIn: parent
            width: Theme.columnWidth + Theme.margin
            height: column.height + 2 * column.y

            Column {
                id: column
                x: Theme.gap
                y: Theme.portrait ? Theme.margin : Theme.gap
                width: parent.width - 2 * x
                spacing: Theme.portrait ? Theme.gap : Theme.smallGap

                Title { width: parent.width; text: Texts.get("Account_Player_PickHeader") }
                StepperRow {
                    objectName: "Avatar"
                    height: Theme.columnWidth * (Theme.portrait ? 0.6 : 0.36)
                    compact: false

                    AvatarPortrait { anchors.centerIn: parent; height: parent.height }
                }
                Title { objectName: "PlayerName"; width: parent.width; height: Theme.control * 0.85; color: Theme.darkGrape; bestFit: true }
                PageDots { objectName: "Dots"; anchors.horizontalCenter: parent.horizontalCenter }
                Button { objectName: "ContinueButton"; x: Theme.gap; width: parent.width - 2 * x; glyph: "play"; text: Texts.get("Account_Generic_Continue") }
                Button { objectName: "AddButton"; x: Theme.gap; width: parent.width - 2 * x; compact: true; tone: "plain"; glyph: "plus"; text: Texts.get("Account_Player_Add") }
            }
        }
        TopBar { backName: "PickPlayerCloseButton"; backGlyph: "close" }
    }
}
