import QtQuick
import Kit

// The hole in the veil that dims the screen, the tutor, and what the tutor says. It lies on the landing panel, which
// lays the veil under it.
Item {
    id: tutorial

    // Where the tutor stands on the landing panel, which C++ gives.
    required property Item mascotPlace

    // The hole's edges, kept on screen, as a hole beyond an edge would leave a strip of the veil's edge, and its frame
    // kept clear of the close button where the hole reaches under it.
    readonly property int holeLeft: within(cutOut.x, width)
    readonly property int holeRight: within(cutOut.x + cutOut.width, width)
    readonly property real belowClose: holeLeft < close.x + close.width + frameReach
                                       ? close.y + close.height + frameReach + Theme.line : 0
    readonly property int holeTop: Math.max(belowClose, within(cutOut.y, height))
    readonly property int holeBottom: within(cutOut.y + cutOut.height, height)
    readonly property rect hole: Qt.rect(holeLeft, holeTop, holeRight - holeLeft, holeBottom - holeTop)
    // How far the hole's frame reaches beyond the hole.
    readonly property real frameReach: 2 * Theme.line

    function within(value, limit) {
        return Math.max(Theme.smallGap, Math.min(limit - Theme.smallGap, value))
    }

    objectName: "TutPanel"
    anchors.fill: parent
    visible: false

    Blocker {}
    Item { objectName: "FirstPose"; anchors.centerIn: parent; width: height; height: Theme.portrait ? 364 : 284 }
    Item { id: cutOut; objectName: "Maskcutout" }

    // It hides the hole's square corners.
    Rectangle {
        objectName: "HoleFrame"
        x: hole.x - frameReach
        y: hole.y - frameReach
        width: hole.width + 2 * frameReach
        height: hole.height + 2 * frameReach
        visible: hole.height > 0
        radius: Theme.gap
        color: "transparent"
        border { color: Theme.sun; width: 3 * Theme.line }
    }

    Item {
        objectName: "MascotNewPos"
        x: tutorial.mascotPlace.x
        y: tutorial.mascotPlace.y
        width: tutorial.mascotPlace.width
        height: width
    }
    SpeechBubble {
        id: bubble

        // In per cent of the screen from the lower left corner: its centre or, over the tutor's head, its foot.
        property real across: 30
        property real up: Theme.portrait ? 45 : 70
        property bool mirrored: false
        // In landscape it stands beside the tutor, clear of its face.
        readonly property real aside: Theme.portrait ? 0 : mirrored ? Theme.childControl : -Theme.childControl

        objectName: "TutPopUp"
        x: Math.max(Theme.gap, Math.min(parent.width - width - Theme.gap, parent.width * across / 100 - width / 2 + aside))
        y: parent.height * (1 - up / 100) - height * (Theme.portrait ? 0.97 : 0.5)
        width: Theme.portrait ? 720 : 620
        height: 220
        tailPosition: Theme.portrait ? (parent.width / 2 - x) / width : mirrored ? 0.1 : 0.9

        Label { objectName: "PopUpText"; anchors { fill: parent; rightMargin: next.width + Theme.smallGap } bold: true; bestFit: true }
        IconButton { id: next; objectName: "NextButton"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } tone: "leaf"; glyph: "next"; text: "Next" }
    }
    // What the tutor says stands still while the tutor and the screen beneath move, and its rounded card is dear to
    // draw anew each frame: a picture of it, drawn once, shows in its place, with room for its tail and shadow.
    PictureInPlace {
        source: bubble
        margin: bubble.reach
    }
    // In a wide window the big buttons stand high, and the learning button's hole reaches up to the corner: there the
    // button keeps closer to the corner, and leaves the hole room round the button that it shows.
    IconButton {
        id: close
        readonly property real inset: Theme.portrait ? Theme.gap : Theme.smallGap
        objectName: "CloseButton"
        x: inset
        y: inset
        glyph: "close"
        text: "Close"
    }
}
