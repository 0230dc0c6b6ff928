import QtQuick
import Kit

// One of the three screens. Its controls lie above whatever it is given.
Page {
    required property string sceneName
    readonly property bool portrait: sceneName.endsWith("Portrait")
    readonly property real barHeight: Theme.childControl + 2 * Theme.gap
    property alias hasWayBack: back.visible

    hidesBelow: true
    visible: false

    IconButton { id: back; objectName: "BackButton"; x: Theme.gap; y: Theme.gap; z: 1; glyph: "back"; text: "Back" }
    IconButton { objectName: "HomeButton"; x: parent.width - width - Theme.gap; y: Theme.gap; z: 1; glyph: "home"; text: "Home" }
}
