import QtQuick
import Kit

Dialog {
    objectName: "LanguageFlags"
    visible: false
    glyph: "globe"
    tone: "sky"
    cardWidth: Theme.portrait ? Theme.columnWidth : Theme.longSide - 4 * Theme.margin

    Title { width: parent.width; size: Theme.headingSize; text: Texts.get("Generic_Language_Header") }
    Grid {
        objectName: "Flags"

        readonly property real cellWidth: (width - (columns - 1) * spacing) / columns

        width: parent.width
        columns: Theme.portrait ? 3 : 6
        spacing: Theme.gap
    }
    Button {
        objectName: "SaveButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.columnWidth)
        compact: true
        text: Texts.get("Generic_Generic_KEY_OK")
    }
}
