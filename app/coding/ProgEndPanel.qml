import QtQuick
import Kit
import "../questions/rewards"

// Follows a failed puzzle, the goal of a series, or the last puzzle of the course.
Item {
    id: panel

    property bool solved: false
    property bool completed: false

    objectName: "ProgEndPanel"
    anchors.fill: parent
    visible: false

    SeriesDialog {
        visible: !panel.completed
        tone: panel.solved ? "sun" : "sky"
        celebrates: panel.solved

        IconButton { objectName: "NoButton1"; tone: "coral"; glyph: "sign-out"; text: "Give up" }
        Button { objectName: "Continue"; width: 2.7 * Theme.childControl; glyph: "replay"; textSize: Theme.bodySize; text: Texts.get("Learning_Coding_KEY_TRYAGAIN") }
        GoButton {
            objectName: "YesButton"
            width: panel.solved ? implicitWidth : Theme.childControl
            tone: panel.solved ? "leaf" : "sky"
            glyph: panel.solved ? "tick" : "next"
            text: panel.solved ? "Done" : "Next puzzle"
        }
    }
    PraiseDialog {
        objectName: "CompletionPanel"
        visible: panel.completed
        picture: "Brenzo/VisualHints/Images/CodingPlayer"
        text: Texts.get("Learning_Coding_KEY_COURSE_DONE")
    }
}
