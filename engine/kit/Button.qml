import QtQuick

// A child-sized button with a text, an icon or both; `compact` makes it one for grown-ups. Children lie on its face.
Tappable {
    id: button

    default property alias content: slab.content
    property string tone: "leaf"
    property string glyph
    property bool compact: false
    property bool showsText: text !== ""
    property real textSize: compact ? Theme.bodySize : Theme.headingSize
    property real iconSize: textSize * 1.25
    property real radius: Math.min(Theme.radius, height * 0.36)
    readonly property color textColor: slab.colors.text
    readonly property real iconSpace: glyph ? iconSize + Theme.smallGap : 0

    implicitWidth: Math.max(2 * implicitHeight, caption.implicitWidth + iconSpace + 2 * Theme.margin)
    implicitHeight: compact ? Theme.control : Theme.childControl
    pressedScale: 1
    focusRadius: radius

    background: Slab {
        id: slab
        tone: button.tone
        pressed: button.held
        radius: button.radius
        depth: button.compact ? Theme.depth * 0.7 : Theme.depth

        Row {
            anchors.centerIn: parent
            spacing: Theme.smallGap

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: glyph !== ""
                glyph: button.glyph
                size: button.iconSize
                tint: button.textColor
            }
            Label {
                id: caption
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.width - button.iconSpace - 2 * Theme.gap)
                visible: button.showsText
                text: button.text
                size: button.textSize
                color: button.textColor
                bold: true
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
}
