import QtQuick
import Kit

// One of the two big buttons. Its children are its picture.
Tappable {
    id: button

    default property alias picture: frame.data
    property alias tone: slab.tone
    property alias glyph: icon.glyph
    // Where the picture lies, and how far the face has sunk under a press, for what is drawn over the button.
    readonly property Item frame: frame
    readonly property alias sink: slab.sink

    implicitWidth: Theme.portrait ? 470 : 420
    implicitHeight: Theme.portrait ? 520 : 420
    pressedScale: 1
    focusRadius: slab.radius

    background: Slab {
        id: slab
        pressed: button.held
        radius: Theme.radius * 1.3
        depth: Theme.depth * 1.4

        TutorialPose { anchors.verticalCenterOffset: slab.depth / 2 }
        Item {
            id: frame
            x: (parent.width - width) / 2
            y: Theme.gap + Theme.depth
            width: button.height - 190
            height: width
        }
        Item {
            anchors { fill: parent; topMargin: frame.y + frame.height - Theme.depth }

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
