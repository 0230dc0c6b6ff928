import QtQuick
import QtQuick.Templates as T

// The base of all that is tapped. By itself it has no look but that it shrinks under the finger. Give it a `text`
// even when none is shown: that is its accessible name.
T.AbstractButton {
    id: tappable

    // Switched off, it ignores taps but keeps its look; `enabled: false` dims it as well.
    property bool switchedOn: true
    property real pressedScale: 0.94
    property real focusRadius: Theme.smallRadius
    readonly property bool held: down && switchedOn

    signal activated()

    focusPolicy: Qt.TabFocus
    scale: held ? pressedScale : 1
    Accessible.role: Accessible.Button
    Accessible.name: text
    // A quick second tap is a tap like any other, as long as nobody listens to `doubleClicked`.
    onClicked: if (switchedOn) activated()
    Keys.onReturnPressed: pressByKey()
    Keys.onEnterPressed: pressByKey()

    function pressByKey() {
        if (checkable && !(checked && autoExclusive)) toggle()
        clicked()
    }

    Behavior on scale { NumberAnimation { duration: Theme.quick } }

    // Made only while focused by key, which most never are.
    Loader {
        z: 1
        anchors { fill: parent; margins: -2 * Theme.line }
        active: parent.visualFocus
        sourceComponent: Rectangle {
            radius: tappable.focusRadius + 2 * Theme.line
            color: "transparent"
            border { color: Theme.grape; width: Theme.line }
        }
    }
}
