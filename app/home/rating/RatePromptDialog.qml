import QtQuick
import Kit

Dialog {
    objectName: "RatePrompt"
    glyph: "star"

    Title { objectName: "Heading"; width: parent.width; size: Theme.headingSize }
    Label { objectName: "Message"; width: parent.width }
    Button { objectName: "RateButton"; width: parent.width; compact: true }
    Button { objectName: "PostponeButton"; width: parent.width; compact: true; tone: "plain" }
}
