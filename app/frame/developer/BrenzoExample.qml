import QtQuick
import Kit

Page {
    objectName: "BrenzoExample"

    component Action: Button {
        width: Theme.columnWidth - 2 * Theme.margin
        compact: true
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.margin

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Picture { anchors.verticalCenter: parent.verticalCenter; width: Theme.control; height: width; source: "Art/coin" }
            Title { objectName: "CoinsText"; size: Theme.hugeSize }
        }
        Grid {
            columns: Theme.portrait ? 1 : 2
            spacing: Theme.gap

            Action { objectName: "AskCompulsoryButton"; text: "Compulsory question" }
            Action { objectName: "AskCurrencyGoalButton"; text: "Revive questions" }
            Action { objectName: "AskShopButton"; text: "Shop questions" }
            Action { objectName: "OpenShopButton"; tone: "sky"; text: "Open the shop" }
            Action { objectName: "MathlabButton"; tone: "sky"; text: "Math lab" }
            Action { objectName: "CrossPromotionButton"; tone: "sky"; text: "Cross-promotion" }
            Action { objectName: "ResetCoinsButton"; tone: "plain"; text: "Reset coins" }
        }
    }
}
