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

    // Device pixels for each of the window's units along a side. The graphics path stretches the window's size in whole
    // units over all of its pixels, where a unit is not a whole number of them; the software renderer does not, and
    // there the window's pixels reach past its size by a fraction of a unit, and the stage to its last pixel all the
    // same.
    function pixelsPerUnit(extent) {
        return Theme.drawsItemsIntoTextures && extent > 0 ? Math.round(extent * pixels.devicePixelRatio) / extent
                                                          : pixels.devicePixelRatio
    }
    function windowExtent(extent) {
        return Theme.drawsItemsIntoTextures ? extent : Math.ceil(extent * pixels.devicePixelRatio) / pixels.devicePixelRatio
    }
    // The size reads the window's size and scale afresh rather than through properties, whose bindings may not have
    // caught up with a resize yet: for a moment the stage would take a size of neither window, and cut every strip
    // scrolled near its end back to a shorter range for good.
    function fitScale() {
        return Math.max(0.01, Math.min(windowExtent(parent.width) / design.width, windowExtent(parent.height) / design.height))
    }
    // How far the stage reaches along one side of the window, in the window's units: all of it, or as far as layouts
    // can follow, in whole pixels, of which there are `ratio` to a unit of the window.
    function reach(extent, designed, ratio) {
        return Math.min(extent, Math.floor(designed * greatestStretch * fitScale() * ratio) / ratio)
    }
    // Where the stage begins along one side, on a whole pixel, so that the pictures that are drawn pixel for pixel in
    // it lie on whole pixels as well.
    function start(extent, designed, ratio) {
        return Math.round((extent - reach(extent, designed, ratio)) / 2 * ratio) / ratio
    }

    x: start(windowExtent(parent.width), design.width, pixelsPerUnit(parent.width))
    y: start(windowExtent(parent.height), design.height, pixelsPerUnit(parent.height))
    scale: fitScale()
    transformOrigin: Item.TopLeft
    width: reach(windowExtent(parent.width), design.width, pixelsPerUnit(parent.width)) / fitScale()
    height: reach(windowExtent(parent.height), design.height, pixelsPerUnit(parent.height)) / fitScale()
    clip: true

    Binding { target: Theme; property: "pixelsPerUnit"; value: hostGame.parent.scale }

    // Tells how many device pixels make a unit of the window.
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
