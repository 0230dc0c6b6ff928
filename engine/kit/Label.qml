import QtQuick

// Always plain text, whoever wrote it.
Text {
    property real size: Theme.bodySize
    property bool bold: false
    // Shrinks the text until it fits the label's width and height.
    property bool bestFit: false

    textFormat: Text.PlainText
    color: Theme.ink
    font { family: Theme.fontFamily; pixelSize: size; bold: bold; hintingPreference: Font.PreferNoHinting }
    fontSizeMode: bestFit ? Text.Fit : Text.FixedSize
    minimumPixelSize: 16
    lineHeight: 0.84
    wrapMode: bestFit ? Text.WordWrap : Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
