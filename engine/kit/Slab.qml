import QtQuick

// The chunky body of a button: a face on a darker edge, which it sinks onto when pressed. Children lie on the face.
Item {
    id: slab

    default property alias content: face.data
    property string tone: "leaf"
    property bool pressed: false
    property real radius: Theme.radius
    property real depth: Theme.depth
    readonly property var colors: Theme.tones[enabled ? tone : "disabled"]
    // How far the face has sunk onto its edge.
    readonly property alias sink: face.y

    Rectangle {
        anchors { fill: parent; topMargin: slab.depth }
        radius: slab.radius
        color: slab.colors.edge
    }
    Rectangle {
        id: face
        y: slab.pressed ? slab.depth * 0.8 : 0
        width: slab.width
        height: slab.height - slab.depth
        radius: slab.radius
        color: slab.colors.face

        Behavior on y { NumberAnimation { duration: Theme.quick / 2 } }

        Rectangle {
            x: Math.min(slab.radius, parent.height / 2) * 0.62
            y: Math.min(parent.height * 0.11, Theme.smallGap)
            width: Math.min(parent.width * 0.24, 2 * Theme.gap)
            height: Math.min(parent.height * 0.08, Theme.depth)
            radius: height / 2
            color: Theme.shine
        }
    }
}
