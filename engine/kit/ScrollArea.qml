import QtQuick

// Scrolls when `contentWidth` or `contentHeight` exceeds its size, and then shows how far.
Flickable {
    id: area

    readonly property bool scrollsDown: contentHeight > height + 1
    readonly property bool scrollsAcross: contentWidth > width + 1
    // How far the bar that shows scrolling across keeps from the area's lower and side edges.
    property real acrossInset: 0

    clip: true
    interactive: scrollsDown || scrollsAcross
    flickableDirection: Flickable.AutoFlickIfNeeded

    // Solid enough to be seen as a control, so that a card cut off at the edge reads as one further on.
    Rectangle {
        objectName: "DownIndicator"
        parent: area
        visible: area.scrollsDown
        x: area.width - 2 * width
        y: area.visibleArea.yPosition * area.height
        width: 2 * Theme.line
        height: area.visibleArea.heightRatio * area.height
        radius: width / 2
        color: Theme.softInk
    }
    Rectangle {
        objectName: "AcrossIndicator"
        parent: area
        visible: area.scrollsAcross
        x: area.acrossInset + area.visibleArea.xPosition * (area.width - 2 * area.acrossInset)
        y: area.height - height - area.acrossInset
        width: area.visibleArea.widthRatio * (area.width - 2 * area.acrossInset)
        height: 2 * Theme.line
        radius: height / 2
        color: Theme.softInk
    }
}
