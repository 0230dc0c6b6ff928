import QtQuick
import Kit

// The least that the builder needs of a question panel.
Rectangle {
    anchors.fill: parent
    color: Theme.cream

    Item {
        objectName: "QuestionPanel"
        anchors.centerIn: parent

        Item {
            objectName: "QuestionVisualPanel"

            Item {
                objectName: "VisualHintTarget"

                Rectangle { objectName: "VisualHintPanel"; anchors.centerIn: parent; width: 1000; height: 1000 }
            }
        }
    }
}
