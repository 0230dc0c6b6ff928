import QtQuick
import Kit

// A coin and a number.
Row {
    id: purse

    property string amount
    property real size: Theme.headingSize

    spacing: Theme.smallGap

    Picture { anchors.verticalCenter: parent.verticalCenter; width: 1.4 * purse.size; height: width; source: "Art/coin" }
    Title { objectName: "PurseCoins"; anchors.verticalCenter: parent.verticalCenter; text: purse.amount; size: purse.size }
}
