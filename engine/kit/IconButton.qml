import QtQuick

// A round button that shows only its `glyph`; `text` is its accessible name.
Button {
    tone: "white"
    showsText: false
    implicitWidth: implicitHeight
    radius: height / 2
    iconSize: height * 0.48
}
