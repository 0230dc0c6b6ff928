import QtQuick
import Kit

// The game's own coin packs, each earned by answering questions, and the way to the big packs of the coin shop.
Dialog {
    id: dialog

    // Each has `questions` and `coins`.
    property var packs: []
    // The questions already answered towards each pack.
    property var answered: []

    signal packChosen(int pack)

    glyph: "shop"
    tone: "sun"
    cardWidth: Theme.portrait ? Theme.columnWidth : 1.5 * Theme.columnWidth

    Title { width: parent.width; text: "Earn coins!" }
    // Side by side in landscape, where a column of three would not fit.
    Grid {
        id: packs

        readonly property real packWidth: (width - (columns - 1) * spacing) / columns

        width: parent.width
        columns: Theme.portrait ? 1 : dialog.packs.length
        spacing: Theme.gap

        Repeater {
            model: dialog.packs

            Button {
                id: pack

                readonly property int answered: dialog.answered[index] || 0

                objectName: "Pack" + (index + 1)
                width: packs.packWidth
                height: Theme.portrait ? Theme.childControl : 2 * Theme.childControl
                tone: ["leaf", "sky", "grape"][index % 3]
                text: modelData.questions + " questions for " + modelData.coins + " coins"
                showsText: false
                onActivated: dialog.packChosen(index)

                Grid {
                    anchors.centerIn: parent
                    columns: Theme.portrait ? 3 : 1
                    spacing: Theme.gap
                    horizontalItemAlignment: Grid.AlignHCenter
                    verticalItemAlignment: Grid.AlignVCenter

                    Label {
                        objectName: "PackQuestions"
                        text: (pack.answered > 0 ? pack.answered + "/" : "") + modelData.questions + " questions"
                        size: Theme.headingSize
                        color: pack.textColor
                        bold: true
                        wrapMode: Text.NoWrap
                    }
                    Title { visible: Theme.portrait; text: "="; size: Theme.headingSize; color: pack.textColor }
                    Card {
                        width: coins.width + 2 * Theme.gap
                        height: coins.height + Theme.smallGap
                        radius: height / 2

                        Purse { id: coins; anchors.centerIn: parent; amount: modelData.coins }
                    }
                }
            }
        }
    }
    Row {
        width: parent.width
        spacing: Theme.gap

        IconButton { id: close; objectName: "ClosePacksButton"; tone: "plain"; glyph: "close"; text: "Back to the map" }
        Button { objectName: "CoinShopButton"; width: parent.width - close.width - parent.spacing; tone: "plain"; glyph: "shop"; text: "Big packs" }
    }
}
