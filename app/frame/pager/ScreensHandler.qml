import QtQuick
import Kit

Page {
    objectName: "GrownUpsPager"
    visible: false

    Item {
        anchors { top: parent.top; bottom: dots.top; left: parent.left; right: parent.right; margins: Theme.margin }

        BrenzoScreen {
            objectName: "LearningPage"
            heading: "Learning inside the game"
            body: "To go on playing, your child answers a few questions that fit their age. Right answers earn coins."
        }
        BrenzoScreen {
            objectName: "PlatformPage"
            heading: "One account for the family"
            body: "Each child has a profile of their own, and you can see how they are getting on."
        }
        BrenzoScreen {
            objectName: "SafePage"
            heading: "Made for small hands"
            body: "The parents' area and the links to other games lie behind a gate for grown-ups."
        }
    }
    PageDots {
        id: dots
        objectName: "Dots"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: next.top; bottomMargin: Theme.gap }
    }
    Button {
        id: next
        objectName: "NextButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.portrait ? 2 * Theme.margin : Theme.margin }
        width: Theme.columnWidth * 0.7
        compact: true
        tone: "grape"
        text: dots.current + 1 < dots.count ? "Next" : "Got it"
    }
}
