import QtQuick
import Kit

// A command as an arrow, as words or as both, on its button or in its program line.
Item {
    id: face

    required property var command
    property real pictureSize
    property alias textSize: label.size
    readonly property bool turns: command.name.startsWith("turn")

    Picture {
        id: picture
        x: face.command.showsLabel ? 0 : (face.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        visible: face.command.showsPicture
        width: face.pictureSize
        height: width
        source: face.turns ? "Coding/turn" : "Coding/arrow"
        tint: Theme.ink
        rotation: ({ up: -90, forward: -90, left: 180, down: 90 })[face.command.name] ?? 0
        transform: Scale { origin.x: picture.width / 2; xScale: face.command.name === "turnright" ? -1 : 1 }
    }
    Label {
        id: label
        objectName: "Text"
        anchors { fill: parent; leftMargin: face.command.showsPicture ? face.pictureSize + Theme.smallGap : 0 }
        visible: face.command.showsLabel
        text: face.command.showsLabel ? face.command.label : ""
        bold: true
        bestFit: true
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignLeft
    }
}
