import QtQuick
import Kit
import ".."
import "../statistics"

Page {
    objectName: "ParentScreen"
    visible: false

    component Action: Button { width: parent.width; compact: true; tone: "plain" }

    TopBar { id: bar; title: Texts.get("Home_HomeScreen_Parents") }

    Button {
        objectName: "HelpButton"
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        compact: true
        tone: "white"
        glyph: "help"
        text: Texts.get("Parents_Help_Title")
    }

    CardStrip {
        id: cards
        objectName: "ParentsScroll"
        anchors { fill: parent; topMargin: bar.height }

        SectionCard {
            strip: cards

            ChildStrip { width: parent.width; height: Theme.portrait ? avatarSize : 320; avatarSize: 200 }
            Action { objectName: "ChangeTopicButton"; tone: "grape"; glyph: "book"; text: Texts.get("Parents_Screen_ChangeTopic") }

            Grid {
                id: pair

                readonly property real cellWidth: (width - (columns - 1) * spacing) / columns

                width: parent.width
                columns: Theme.portrait ? 2 : 1
                spacing: Theme.gap

                Action { objectName: "ChangePlayerButton"; width: pair.cellWidth; glyph: "swap"; text: Texts.get("Parents_Screen_ChangePlayer") }
                Action { objectName: "EditChildButton"; width: pair.cellWidth; glyph: "edit"; text: Texts.get("Parents_Screen_EditPlayer") }
            }
        }

        StatisticsView { strip: cards }

        SectionCard {
            strip: cards
            title: Texts.get("Parents_Screen_Account")

            Label { objectName: "Email"; width: parent.width; color: Theme.softInk; horizontalAlignment: Text.AlignLeft; wrapMode: Text.NoWrap; elide: Text.ElideMiddle }
            Action { objectName: "ChangePasswordButton"; glyph: "key"; text: Texts.get("Parents_Screen_ChangePassword") }
            Action { objectName: "PrivacyButton"; glyph: "shield"; text: Texts.get("Parents_Screen_Privacy") }
            Action { objectName: "SignOutButton"; glyph: "sign-out"; text: Texts.get("Parents_Screen_SignOut") }
        }
    }
}
