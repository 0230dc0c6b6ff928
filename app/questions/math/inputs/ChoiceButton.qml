import QtQuick
import Kit
import "../../sprite-text"

Button {
    id: choice

    property bool picked: false
    property string verdict

    tone: verdict === "right" ? "leaf" : verdict === "wrong" ? "berry" : picked ? "grape" : "sun"
    showsText: false
    text: label.spokenText

    SpriteLabel {
        id: label
        objectName: "Text"
        anchors { fill: parent; margins: Theme.smallGap }
        color: choice.textColor
        bold: true
        bestFit: true
        Accessible.ignored: true
    }
    Picture { objectName: "ImageIcon"; anchors { fill: parent; margins: Theme.gap } }
    VerdictMark { verdict: choice.verdict }
}
