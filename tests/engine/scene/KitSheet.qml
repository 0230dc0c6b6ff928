import QtQuick
import Kit

// Every control of the kit on one page.
Page {
    objectName: "Sheet"
    scenery: "meadow"

    TopBar { title: "The kit" }
    Flow {
        anchors { fill: parent; margins: Theme.margin; topMargin: 180 }
        spacing: Theme.portrait ? Theme.gap : Theme.smallGap

        Button { objectName: "Play"; text: "Play"; glyph: "play" }
        Button { objectName: "Learn"; text: "Learn"; tone: "sun" }
        IconButton { objectName: "Home"; text: "Home"; glyph: "home"; tone: "sky" }
        Button { text: "Continue"; tone: "grape"; compact: true }
        Button { text: "Not now"; tone: "plain"; compact: true }
        Button { text: "Off"; compact: true; enabled: false }
        Field { objectName: "Name"; width: Theme.columnWidth * 0.9; glyph: "person"; placeholderText: "Name" }
        Field { objectName: "Password"; width: Theme.columnWidth * 0.9; glyph: "key"; placeholderText: "Password"; concealed: true; invalid: true }
        ErrorLabel { objectName: "Error"; width: Theme.columnWidth; text: "That password is too short." }
        Toggle { objectName: "Terms"; text: "I accept" }
        LinkButton { text: "Forgot it?" }
        Slider { objectName: "Gate"; handleOnly: true; glyph: "next" }
        ProgressBar { progress: 0.6 }
        Row {
            spacing: Theme.gap

            Repeater {
                model: ["math", "prog", "preschool"]

                Choice {
                    objectName: modelData
                    text: modelData
                    width: 240
                    height: 240
                    autoExclusive: true

                    Picture { anchors { fill: parent; margins: Theme.gap } source: "Art/subject-" + modelData }
                }
            }
        }
        SpeechBubble { width: 400; height: 130; Label { anchors.fill: parent; text: "<b>Well</b> done! 🍎" } }
        Spinner {}
        PageDots { objectName: "Dots"; count: 4; current: 1 }
    }
    Dialog {
        objectName: "Dialog"
        visible: false
        glyph: "info"

        Title { width: parent.width; text: "Hello" }
        Label { width: parent.width; text: "A dialog covers all that lies below it." }
        Button { objectName: "Ok"; width: parent.width; text: "OK" }
    }
}
