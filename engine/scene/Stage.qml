import QtQuick
import Kit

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

    // The size reads the window's scale afresh rather than through `scale`, whose binding may not have caught up with a
    // resize yet: for a moment the stage would take a size of neither window, and cut every strip scrolled near its end
    // back to a shorter range for good.
    function fitScale() {
        return Math.max(0.01, Math.min(parent.width / design.width, parent.height / design.height))
    }

    anchors.centerIn: parent
    scale: fitScale()
    width: Math.min(parent.width / fitScale(), design.width * greatestStretch)
    height: Math.min(parent.height / fitScale(), design.height * greatestStretch)
    clip: true

    Binding { target: Theme; property: "pixelsPerUnit"; value: hostGame.parent.scale }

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
