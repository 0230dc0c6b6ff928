import QtQuick
import Kit

MouseArea {
    readonly property color roadColor: Theme.white
    readonly property color kerbColor: Theme.darkSand
    readonly property color inkColor: Theme.sun
    readonly property color inkEdgeColor: Theme.darkCoral
    readonly property color arrowColor: Theme.grape
    readonly property color startColor: Theme.leaf

    signal fingerDown(point place)
    signal fingerMoved(point place)
    signal fingerUp()

    objectName: "Board"
    width: Theme.shortSide - Theme.gap
    height: width
    preventStealing: true
    onPressed: mouse => fingerDown(Qt.point(mouse.x, mouse.y))
    onPositionChanged: mouse => fingerMoved(Qt.point(mouse.x, mouse.y))
    onReleased: fingerUp()
    onCanceled: fingerUp()
}
