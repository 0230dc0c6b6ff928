import QtQuick
import Kit

// One of the two big buttons. Its children are its picture: above the caption in portrait, beside it in landscape.
Tappable {
    id: button

    default property alias picture: frame.data
    property alias tone: slab.tone
    property alias glyph: icon.glyph

    implicitWidth: Theme.portrait ? 470 : 620
    implicitHeight: Theme.portrait ? 430 : 256
    pressedScale: 1
    focusRadius: slab.radius

    background: Slab {
        id: slab
        pressed: button.held
        radius: Theme.radius * 1.3
        depth: Theme.depth * 1.4

        Item {
            id: frame
            x: Theme.portrait ? (parent.width - width) / 2 : Theme.gap * 1.25
            y: Theme.portrait ? Theme.gap : (parent.height - height) / 2
            width: Theme.portrait ? 260 : 204
            height: width
        }
        Item {
            anchors { fill: parent; topMargin: Theme.portrait ? frame.y + frame.height - Theme.depth : 0; leftMargin: Theme.portrait ? 0 : frame.x + frame.width }

            Row {
                anchors.centerIn: parent
                spacing: Theme.smallGap

                Icon { id: icon; anchors.verticalCenter: parent.verticalCenter }
                Title {
                    width: Math.min(implicitWidth, parent.parent.width - icon.width - Theme.margin)
                    text: button.text
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    Accessible.ignored: true
                }
            }
        }
    }
}
