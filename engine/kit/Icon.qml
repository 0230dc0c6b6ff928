import QtQuick

// One of the single-colour glyphs in Icons/.
Picture {
    property string glyph
    property real size: Theme.iconSize

    width: size
    height: size
    source: glyph ? "Icons/" + glyph : ""
    tint: Theme.ink
}
