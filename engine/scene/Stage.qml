import QtQuick
import Kit
import Kit.Native

// Scales the design units to the window. The stage is never smaller than the design size; it grows along with a
// window of another shape as far as layouts can follow, and beyond that it gets a border.
Item {
    readonly property color borderColor: Theme.ink
    readonly property size design: Theme.portrait ? Qt.size(Theme.shortSide, Theme.longSide) : Qt.size(Theme.longSide, Theme.shortSide)
    readonly property real greatestStretch: 1.34

    readonly property Item hostGame: hostGame
    readonly property Item learningGame: learningGame
    readonly property Item canvas: canvas
    readonly property Item splashBackground: splashBackground
    readonly property Item menuPanels: menuPanels
    readonly property Item questionPanels: questionPanels
    readonly property Item splash: splash
    readonly property Item gate: gate
    readonly property Item busyOverlay: busyOverlay
    readonly property Item popUp: popUp
    readonly property Item errorView: errorView
    readonly property Item system: system

    // The size divides by the scale worked out afresh, not by the stage's own `scale`, whose binding may not have
    // caught up with a resize yet: for a moment the stage would take a size of neither window, and cut every strip
    // scrolled near its end back to a shorter range for good. Where a unit of the window is not a whole number of
    // device pixels, the software renderer's pixels reach past the window's size by a fraction of a unit, and the
    // stage reaches its last pixel all the same.
    function fitScale() {
        return Math.max(0.01, Math.min(pixels.windowExtent(parent.width, pixels.devicePixelRatio) / design.width,
                                       pixels.windowExtent(parent.height, pixels.devicePixelRatio) / design.height))
    }
    // Where the stage begins along one side of the window and how far it reaches, in the window's units: all of it, or
    // as far as layouts can follow, centred, from a whole device pixel to a whole device pixel, so that the pictures
    // that are drawn pixel for pixel in it lie on whole pixels as well.
    function run(extent, designed) {
        return pixels.centredRun(extent, designed * greatestStretch * fitScale(), pixels.devicePixelRatio)
    }

    x: run(parent.width, design.width).x
    y: run(parent.height, design.height).x
    scale: fitScale()
    transformOrigin: Item.TopLeft
    width: run(parent.width, design.width).y / fitScale()
    height: run(parent.height, design.height).y / fitScale()
    clip: true

    Binding { target: Theme; property: "pixelsPerUnit"; value: hostGame.parent.scale }

    // Counts the device pixels of the window.
    PixelGrid { id: pixels }
    Item { id: hostGame; objectName: "HostGame"; anchors.fill: parent }
    Item { id: learningGame; anchors.fill: parent }
    ScaledCanvas {
        id: canvas

        Item { id: splashBackground; anchors.fill: parent }
        Item { id: menuPanels; objectName: "MenuPanels"; anchors.fill: parent }
        Item { id: questionPanels; objectName: "QuestionPanels"; anchors.fill: parent }
        Item { id: splash; anchors.fill: parent }
        Item { id: gate; anchors.fill: parent }
    }
    Item { id: busyOverlay; anchors.fill: parent }
    Item { id: popUp; anchors.fill: parent }
    Item { id: errorView; anchors.fill: parent }
    Item { id: system; anchors.fill: parent }
}
