import QtQuick
import Kit

// The places of the number's reward: the number makes room, and the flower comes up beside or below it.
Item {
    objectName: "NumberReward"
    anchors.fill: parent

    Item { objectName: "InitNumberPos"; anchors.centerIn: parent }
    Item {
        objectName: "FinalNumberPos"
        anchors { centerIn: parent; horizontalCenterOffset: Theme.portrait ? 0 : -390; verticalCenterOffset: Theme.portrait ? -410 : 0 }
    }
    Item {
        objectName: "FlowerPlace"
        anchors { centerIn: parent; horizontalCenterOffset: Theme.portrait ? 0 : 390; verticalCenterOffset: Theme.portrait ? 310 : -50 }
    }
}
