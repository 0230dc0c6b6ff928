import QtQuick

// Nothing shows here: a visit hides the canvas that this lies on, so its screens are in PreschoolPanel.qml.
Item {
    objectName: "BrenzoQuestionsToddler"

    Item { objectName: "RewardPanel" }
}
