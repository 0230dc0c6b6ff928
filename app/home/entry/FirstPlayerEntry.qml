import QtQuick
import Kit

Page {
    objectName: "AvatarSelection"
    scenery: "sky"
    visible: false

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: Theme.portrait ? Theme.gap + Theme.depth : Theme.smallGap

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: Theme.portrait
            width: 480
            height: width
            source: "Mascots/owl/still"

            Picture { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -Theme.margin } z: -1; width: parent.width; height: width / 2; source: "Art/cloud" }
        }
        Title { width: parent.width; text: Texts.get("Home_NameScreen_Title") }
        Field {
            objectName: "NameField"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.columnWidth - 2 * Theme.margin
            height: Theme.childControl
            font.pixelSize: Theme.headingSize
            horizontalAlignment: TextInput.AlignHCenter
            maximumLength: 20
            placeholderText: Texts.get("Home_NameScreen_Placeholder")
        }
        // A hint covers this line, which lies between the two things that may be missing.
        Title {
            width: parent.width
            topPadding: Theme.smallGap
            size: Theme.headingSize
            text: Texts.get("Home_NameScreen_PickAvatar")

            Card {
                property alias text: hint.text

                objectName: "AvatarErrorText"
                anchors.centerIn: parent
                visible: false
                width: Math.max(hint.width, parent.contentWidth) + 2 * Theme.gap
                height: Theme.control - Theme.smallGap
                border { color: Theme.berry; width: Theme.line }

                ErrorLabel { id: hint; anchors.centerIn: parent; size: Theme.bodySize }
            }
        }
        Item { objectName: "AvatarHolder"; width: parent.width; height: Theme.portrait ? 424 : 348 }
        Button {
            objectName: "ConfirmButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.columnWidth * 0.6
            glyph: "tick"
            text: Texts.get("Home_NameScreen_Confirm")
        }
    }
}
