import QtQuick
import Kit

Dialog {
    id: dialog

    property int stars: 0
    property int coinsWon: 0
    property bool last: false

    Stars { anchors.horizontalCenter: parent.horizontalCenter; count: dialog.stars; size: 1.4 * Theme.childControl }
    Title { width: parent.width; text: dialog.last ? "You popped them all!" : "Well done!" }
    Purse { anchors.horizontalCenter: parent.horizontalCenter; visible: dialog.coinsWon > 0; amount: "+" + dialog.coinsWon }
    Row {
        width: parent.width
        spacing: Theme.gap

        IconButton { id: toMap; objectName: "ToMapButton"; tone: "plain"; glyph: "grid"; text: "Back to the map" }
        Button {
            objectName: "NextLevelButton"
            width: parent.width - toMap.width - parent.spacing
            glyph: dialog.last ? "tick" : "play"
            text: dialog.last ? "Done" : "Next level"
        }
    }
}
