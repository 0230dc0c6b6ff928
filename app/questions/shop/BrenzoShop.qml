import QtQuick
import Kit

Item {
    objectName: "BrenzoShop"
    anchors.fill: parent

    Page {
        objectName: "ShopPanel"
        visible: false
        scenery: "sunset"

        Grid {
            anchors.centerIn: parent
            columns: Theme.portrait ? 1 : 2
            spacing: Theme.margin
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            Column {
                objectName: "Avatar"
                width: 700
                spacing: Theme.gap

                SpeechBubble {
                    width: parent.width
                    height: Theme.childControl

                    Title { objectName: "ExtraCoinText"; anchors.fill: parent; bestFit: true }
                }
                Picture { objectName: "Image"; width: parent.width; height: 400 }
            }
            Column {
                objectName: "ItemPanel"
                spacing: Theme.gap + Theme.depth

                CoinPack { objectName: "small"; maxQuestions: 5; art: "Art/coin"; tone: "sky" }
                CoinPack { objectName: "medium"; maxQuestions: 15; art: "Art/coins"; tone: "teal" }
                CoinPack { objectName: "large"; maxQuestions: 30; art: "Art/gift"; tone: "pink" }
            }
        }
        IconButton { objectName: "CloseShopButton"; x: Theme.gap; y: Theme.gap; glyph: "close"; text: "Close" }
        // In landscape the packs reach into the right corner, so it stands beside the close button.
        IconButton { objectName: "MathlabButton"; x: Theme.portrait ? parent.width - width - Theme.gap : Theme.childControl + 2 * Theme.gap; y: Theme.gap + (Theme.childControl - height) / 2; compact: true; glyph: "book"; text: Texts.get("Parents_Screen_ChangeTopic") }
    }
}
