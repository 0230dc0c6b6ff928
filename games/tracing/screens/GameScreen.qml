import QtQuick
import Kit
import "../../../app/preschool/rewards"

Scene {
    objectName: "GameScreen"

    Item { objectName: "BoardPlace"; anchors.fill: parent }
    Item { objectName: "Cheer"; anchors.centerIn: parent; width: Theme.shortSide; height: width; visible: false; Sparkles {} }
    Item { objectName: "Rewards"; anchors.fill: parent }
    IconButton {
        objectName: "SpeakButton"
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
        tone: "sky"
        glyph: "sound"
        text: "Say it"
    }
    IconButton {
        objectName: "ResetButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        tone: "leaf"
        glyph: "replay"
        text: "Trace again"
    }
}
