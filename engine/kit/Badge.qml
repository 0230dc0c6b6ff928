import QtQuick

// An icon on a coloured disc.
Rectangle {
    property alias glyph: icon.glyph
    property string tone: "sun"
    property real size: Theme.childControl

    width: size
    height: size
    radius: size / 2
    color: Theme.tones[tone].face
    border { color: Theme.white; width: size / 16 }

    Icon { id: icon; anchors.centerIn: parent; size: parent.size * 0.54; tint: Theme.tones[parent.tone].text }
}
