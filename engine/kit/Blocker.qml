import QtQuick

// Keeps taps, the wheel and keys from whatever lies below.
MouseArea {
    // The stage's keyboard guard looks for this.
    readonly property bool blocksKeys: true

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    onWheel: wheel => wheel.accepted = true
}
