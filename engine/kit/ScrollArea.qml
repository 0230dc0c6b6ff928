import QtQuick

// Scrolls when `contentWidth` or `contentHeight` exceeds its size, and then shows how far.
Flickable {
    id: area

    readonly property bool scrollsDown: contentHeight > height + 1
    readonly property bool scrollsAcross: contentWidth > width + 1
    // How far the bars keep from the area's edges, so that none touches the window's edge where the area meets it.
    property real barInset: Theme.smallGap
    readonly property real barThickness: 2 * Theme.line
    // What a bar takes of the area's edge, its gap included: content kept out of it never lies under the bar.
    readonly property real barRoom: barInset + barThickness

    // Scrolls, with the kit's usual motion, until `item` in the area shows whole, with what hangs out of it and a small
    // gap around, or its start does where it is larger than the view.
    function bringIntoView(item) {
        const hanging = item.childrenRect
        const left = Math.min(0, hanging.x) - Theme.smallGap
        const top = Math.min(0, hanging.y) - Theme.smallGap
        const right = Math.max(item.width, hanging.x + hanging.width) + Theme.smallGap
        const bottom = Math.max(item.height, hanging.y + hanging.height) + Theme.smallGap
        const box = item.mapToItem(contentItem, left, top, right - left, bottom - top)
        across.to = into(contentX, box.x, box.width, width, originX, contentWidth)
        down.to = into(contentY, box.y, box.height, height, originY, contentHeight)
        scrolling.restart()
    }
    // Where the view along one direction begins once it shows the span from `start`, moving as little as it can.
    function into(position, start, length, view, origin, extent) {
        const shown = Math.min(start, Math.max(position, start + length - view))
        return Math.max(origin, Math.min(shown, origin + extent - view))
    }

    // An area scrolled to its end stays there when its size or its content's changes, as in a resize; anywhere else it
    // keeps its offset from the start.
    property bool atRightEnd: false
    property bool atLowerEnd: false
    onContentXChanged: atRightEnd = scrollsAcross && contentX >= originX + contentWidth - width - 1
    onContentYChanged: atLowerEnd = scrollsDown && contentY >= originY + contentHeight - height - 1
    onWidthChanged: keepEnds()
    onHeightChanged: keepEnds()
    onContentWidthChanged: keepEnds()
    onContentHeightChanged: keepEnds()
    function keepEnds() {
        if (atRightEnd) contentX = originX + Math.max(0, contentWidth - width)
        if (atLowerEnd) contentY = originY + Math.max(0, contentHeight - height)
    }

    clip: true
    interactive: scrollsDown || scrollsAcross
    flickableDirection: Flickable.AutoFlickIfNeeded
    // A finger takes over from the motion.
    onMovementStarted: scrolling.stop()

    ParallelAnimation {
        id: scrolling

        NumberAnimation { id: across; target: area; property: "contentX"; duration: Theme.smooth; easing.type: Easing.OutQuad }
        NumberAnimation { id: down; target: area; property: "contentY"; duration: Theme.smooth; easing.type: Easing.OutQuad }
    }

    // Solid enough to be seen as a control, so that a card cut off at the edge reads as one further on.
    Rectangle {
        objectName: "DownIndicator"
        parent: area
        visible: area.scrollsDown
        x: area.width - width - area.barInset
        y: area.barInset + area.visibleArea.yPosition * (area.height - 2 * area.barInset)
        width: area.barThickness
        height: area.visibleArea.heightRatio * (area.height - 2 * area.barInset)
        radius: width / 2
        color: Theme.softInk
    }
    Rectangle {
        objectName: "AcrossIndicator"
        parent: area
        visible: area.scrollsAcross
        x: area.barInset + area.visibleArea.xPosition * (area.width - 2 * area.barInset)
        y: area.height - height - area.barInset
        width: area.visibleArea.widthRatio * (area.width - 2 * area.barInset)
        height: area.barThickness
        radius: height / 2
        color: Theme.softInk
    }
}
