import QtQuick
import Kit

Dialog {
    id: popUp

    property int buttonCount: 1

    objectName: "PopUp"
    visible: false
    glyph: "info"

    Title { objectName: "Header"; width: parent.width; size: Theme.headingSize }
    Label { objectName: "Content"; width: parent.width }
    IconButton {
        objectName: "VoiceOverButton"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: false
        glyph: "sound"
        tone: "sky"
        text: "Read aloud"
    }
    Row {
        id: buttons

        readonly property real buttonWidth: (width + spacing) / popUp.buttonCount - spacing

        width: parent.width
        spacing: Theme.gap

        Button { objectName: "ButtonOne"; width: buttons.buttonWidth }
        Button { objectName: "ButtonTwo"; width: buttons.buttonWidth; visible: popUp.buttonCount > 1; tone: "plain" }
        Button { objectName: "ButtonThree"; width: buttons.buttonWidth; visible: popUp.buttonCount > 2; tone: "plain" }
    }
}
