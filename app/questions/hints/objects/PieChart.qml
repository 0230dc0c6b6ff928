import QtQuick
import QtQuick.Shapes
import Kit

// A pie of two `slices`, in degrees. The first is filled, clockwise from the top.
Item {
    id: pie

    property var slices: [0, 360]
    readonly property real radius: Math.min(width, height) / 2

    width: 400
    height: width

    Rectangle {
        anchors.centerIn: parent
        width: 2 * pie.radius
        height: width
        radius: pie.radius
        color: Theme.cream
        border { color: Theme.darkSand; width: 2 * Theme.line }
    }
    Shape {
        visible: pie.slices[0] > 0

        ShapePath {
            startX: pie.width / 2
            startY: pie.height / 2
            fillColor: Theme.coral
            strokeColor: Theme.darkCoral
            strokeWidth: 2 * Theme.line
            joinStyle: ShapePath.RoundJoin

            PathAngleArc {
                centerX: pie.width / 2
                centerY: pie.height / 2
                radiusX: pie.radius - Theme.line
                radiusY: radiusX
                startAngle: -90
                sweepAngle: Math.min(pie.slices[0], 360)
                moveToStart: pie.slices[0] >= 360
            }
            PathLine { x: pie.width / 2; y: pie.height / 2 }
        }
    }
}
