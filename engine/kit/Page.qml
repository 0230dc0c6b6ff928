import QtQuick

// A whole screen on one of the pictures in Backgrounds/. One that `hidesBelow` fills the window, and while it shows
// the screens in the layers below are hidden: nobody sees them, so they are neither drawn nor moving. One that also
// `coversParent` opens over the screen that holds it, and hides the rest of that screen too.
Rectangle {
    id: page

    property string scenery: "calm"
    property bool hidesBelow: false
    property bool coversParent: false

    anchors.fill: parent
    color: Theme.cream
    onVisibleChanged: kitBridge.hideBelow(page, visible && hidesBelow, coversParent)
    onHidesBelowChanged: kitBridge.hideBelow(page, visible && hidesBelow, coversParent)
    Component.onCompleted: kitBridge.hideBelow(page, visible && hidesBelow, coversParent)
    Component.onDestruction: kitBridge.hideBelow(page, false, false)

    Blocker {}
    Picture {
        anchors.fill: parent
        source: parent.scenery ? "Backgrounds/" + parent.scenery : ""
        fill: Picture.Crop
        focalPoint: Qt.point(0.5, 0.15)
    }
}
