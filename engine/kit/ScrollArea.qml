import QtQuick

// Scrolls when `contentWidth` or `contentHeight` exceeds its size, and then shows how far.
Flickable {
    id: area

    readonly property bool scrollsDown: contentHeight > height + 1
    readonly property bool scrollsAcross: contentWidth > width + 1

    clip: true
    interactive: scrollsDown || scrollsAcross
    flickableDirection: Flickable.AutoFlickIfNeeded

    Rectangle {
        parent: area
        visible: area.scrollsDown
        x: area.width - 2 * width
        y: area.visibleArea.yPosition * area.height
        width: 2 * Theme.line
        height: area.visibleArea.heightRatio * area.height
        radius: width / 2
        color: Theme.shadow
    }
}
