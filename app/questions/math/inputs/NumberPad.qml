import QtQuick
import Kit

AnswerPanel {
    objectName: "Textbox"

    Card {
        id: field

        property alias text: typed.text
        property string verdict

        objectName: "InputField"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 3 * Theme.childControl
        height: Theme.portrait ? Theme.childControl : Theme.control
        radius: Theme.smallRadius
        color: verdict ? Theme.pale(border.color) : Theme.white
        border { width: 2 * Theme.line; color: verdict === "right" ? Theme.leaf : verdict === "wrong" ? Theme.berry : Theme.grape }

        Title { id: typed; anchors.centerIn: parent; size: parent.height * 0.65 }
        VerdictMark { verdict: field.verdict }
    }
    Grid {
        objectName: "IndexPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        columns: Theme.portrait ? 6 : 4
        spacing: Theme.smallGap

        Repeater {
            model: [1, 2, 3, 4, 5, 6, 7, 8, 9, 0]

            Button {
                required property int modelData

                objectName: "Number" + modelData
                width: height
                tone: "sun"
                text: modelData
                textSize: Theme.titleSize
            }
        }
        Button { objectName: "DecimalButton"; width: height; tone: "white"; text: "."; textSize: Theme.titleSize }
        Button { objectName: "DeleteButton"; width: height; tone: "coral"; glyph: "backspace"; text: "Delete"; showsText: false }
    }
}
