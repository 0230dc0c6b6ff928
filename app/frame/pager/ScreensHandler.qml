import QtQuick
import Kit

Page {
    objectName: "GrownUpsPager"
    visible: false

    Item {
        anchors { top: parent.top; bottom: dots.top; left: parent.left; right: parent.right; margins: Theme.margin }

        BrenzoScreen {
            objectName: "LearningPage"
            heading: Texts.get("Generic_GrownUps_LearningHeader")
            body: Texts.get("Generic_GrownUps_LearningBody")
        }
        BrenzoScreen {
            objectName: "PlatformPage"
            heading: Texts.get("Generic_GrownUps_PlatformHeader")
            body: Texts.get("Generic_GrownUps_PlatformBody")
        }
        BrenzoScreen {
            objectName: "SafePage"
            heading: Texts.get("Generic_GrownUps_SafeHeader")
            body: Texts.get("Generic_GrownUps_SafeBody")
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
        text: Texts.get(dots.current + 1 < dots.count ? "Generic_GrownUps_Next" : "Generic_GrownUps_Done")
    }
}
