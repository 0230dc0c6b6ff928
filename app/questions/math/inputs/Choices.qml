import QtQuick
import Kit

// That many choice buttons: side by side in portrait, one under the other in landscape.
Grid {
    id: choices

    property int count

    objectName: "Answers" + count
    width: parent.width
    columns: Theme.portrait ? count : 1
    spacing: Theme.gap

    Repeater {
        model: choices.count

        ChoiceButton {
            required property int index

            objectName: "AnswerButton" + choices.count + "_" + (index + 1)
            width: (choices.width + choices.spacing) / choices.columns - choices.spacing
            height: Theme.portrait ? 280 : 190
        }
    }
}
