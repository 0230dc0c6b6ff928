import QtQuick
import Kit

Dialog {
    id: dialog

    property int coins: 0
    property int price: 0
    property int extraShots: 0
    readonly property bool affordable: coins >= price

    glyph: "heart"
    tone: "berry"

    Title { width: parent.width; text: "Out of bubbles!" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.smallGap

        Repeater {
            model: ["berry", "sun", "leaf", "sky", "grape"].slice(0, dialog.extraShots)

            Picture { width: 1.5 * Theme.iconSize; height: width; source: "Bubbles/" + modelData }
        }
        Title { anchors.verticalCenter: parent.verticalCenter; text: " = "; size: Theme.headingSize }
        Purse { anchors.verticalCenter: parent.verticalCenter; amount: dialog.price }
    }
    Label {
        width: parent.width
        color: Theme.softInk
        text: "You have " + dialog.coins + (dialog.coins === 1 ? " coin." : " coins.")
              + (dialog.affordable ? "" : "\nAnswer questions to earn more!")
    }
    Button {
        objectName: "MoreShotsButton"
        width: parent.width
        glyph: "play"
        text: (dialog.affordable ? "Get " : "Earn ") + dialog.extraShots + " more bubbles"
    }
    Row {
        width: parent.width
        spacing: Theme.gap

        IconButton { id: toMap; objectName: "ToMapButton"; tone: "plain"; glyph: "grid"; text: "Back to the map" }
        Button { objectName: "ReplayLevelButton"; width: parent.width - toMap.width - parent.spacing; tone: "plain"; glyph: "replay"; text: "Start again" }
    }
}
