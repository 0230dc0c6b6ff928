import QtQuick
import Kit

// The banner that the mascot unrolls between its hands. It fills the mascot's square canvas.
Item {
    id: banner

    // From 1 to 4: which picture it bears.
    property int design: 1
    property bool unrolled: false

    objectName: "MascotBanner"
    anchors.fill: parent

    Slab {
        property real spread: banner.unrolled ? 1 : 0

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.6
        width: parent.width * 0.56 * spread
        height: parent.height * 0.24
        visible: spread > 0
        radius: Theme.smallRadius
        tone: "white"

        Behavior on spread { NumberAnimation { duration: 2 * Theme.smooth } }

        Picture {
            anchors { fill: parent; margins: Theme.line }
            source: "Art/" + ["star", "heart", "trophy", "gift"][banner.design - 1]
        }
    }
}
