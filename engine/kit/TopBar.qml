import QtQuick

// A page's heading, with its way back ("BackButton") on the left.
Item {
    property alias title: heading.text
    property alias backName: back.objectName
    property alias backGlyph: back.glyph
    property alias compact: back.compact

    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: back.height + 2 * Theme.gap

    IconButton { id: back; objectName: "BackButton"; x: Theme.gap; y: Theme.gap; glyph: "back"; text: "Back"; compact: true }
    Title {
        id: heading
        anchors { fill: parent; leftMargin: back.width + 2 * Theme.gap; rightMargin: anchors.leftMargin }
        size: Theme.headingSize
        bestFit: true
    }
}
