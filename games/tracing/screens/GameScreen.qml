import QtQuick
import Kit
import "../../../app/preschool/rewards"

Scene {
    objectName: "GameScreen"

    Item { objectName: "BoardPlace"; anchors.fill: parent }
    Item { objectName: "Cheer"; anchors.centerIn: parent; width: Theme.shortSide; height: width; visible: false; Sparkles {} }
    Item { objectName: "Rewards"; anchors.fill: parent }
}
