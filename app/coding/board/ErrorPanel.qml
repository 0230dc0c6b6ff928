import QtQuick
import Kit
import "../../questions/rewards"

// Says why a run failed. It lies over the command panel, and keeps taps from the whole screen.
Item {
    id: panel

    required property Item covered
    property bool wall: false

    objectName: "ErrorPanel"
    anchors.fill: parent
    visible: false

    Blocker {}
    Item {
        x: panel.covered.x
        y: panel.covered.y
        width: panel.covered.width
        height: panel.covered.height

        PanelCover {
            Column {
                width: panel.covered.width - 2 * Theme.margin
                spacing: Theme.gap

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 260
                    spacing: Theme.smallGap

                    Picture { width: 220; height: parent.height; rotation: panel.wall ? -12 : 0; source: "Brenzo/VisualHints/Images/CodingPlayer" }
                    Icon { anchors.verticalCenter: parent.verticalCenter; size: Theme.control; source: "Coding/arrow"; tint: panel.wall ? Theme.berry : Theme.darkMist }
                    Picture { width: panel.wall ? 100 : 220; height: parent.height; source: panel.wall ? "Coding/wall" : "Brenzo/VisualHints/Images/CodingMarker" }
                }
                Title { objectName: "Title"; width: parent.width; text: Texts.get(panel.wall ? "Learning_Coding_KEY_WALL" : "Learning_Coding_KEY_SHORT") }
                GoButton {
                    objectName: "TryAgainButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    glyph: "replay"
                    text: Texts.get("Learning_Coding_KEY_TRYAGAIN")
                }
            }
        }
    }
}
