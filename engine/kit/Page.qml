import QtQuick

// A whole screen on one of the pictures in Backgrounds/.
Rectangle {
    property string scenery: "calm"

    anchors.fill: parent
    color: Theme.cream

    Blocker {}
    Picture {
        anchors.fill: parent
        source: parent.scenery ? "Backgrounds/" + parent.scenery : ""
        fill: Picture.Crop
        focalPoint: Qt.point(0.5, 0.15)
    }
}
