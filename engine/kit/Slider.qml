import QtQuick

// A chunky slider. With `handleOnly` nothing but dragging the handle moves it.
Item {
    id: slider

    property real from: 0
    property real to: 1
    property real value: 0
    property real stepSize: 0
    property bool handleOnly: false
    property string tone: "sun"
    property string glyph
    property color trackColor: Theme.sand
    property real trackHeight: height * 0.3
    readonly property real position: to > from ? (value - from) / (to - from) : 0
    readonly property real travel: width - handle.width
    readonly property alias handle: handle

    signal dragBegan()

    implicitWidth: Theme.columnWidth
    implicitHeight: Theme.childControl
    Accessible.role: Accessible.Slider

    Rectangle {
        anchors.centerIn: parent
        width: slider.travel + height
        height: slider.trackHeight
        radius: height / 2
        color: slider.trackColor

        Rectangle {
            width: handle.x + height
            height: parent.height
            radius: height / 2
            color: Qt.alpha(Theme.tones[slider.tone].face, 0.55)
        }
    }
    Slab {
        id: handle
        objectName: "Handle"
        x: slider.position * slider.travel
        width: height
        height: slider.height
        radius: height / 2
        tone: slider.tone
        pressed: pointer.pressed

        Icon { anchors.centerIn: parent; glyph: slider.glyph; size: handle.height * 0.46; tint: handle.colors.text }
    }
    MouseArea {
        id: pointer

        // Where on the handle the finger holds it.
        property real grip: 0

        function moveTo(x) {
            const offset = Math.max(0, Math.min(1, (x - grip) / slider.travel)) * (slider.to - slider.from)
            slider.value = slider.from + (slider.stepSize > 0 ? Math.round(offset / slider.stepSize) * slider.stepSize : offset)
        }

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            const onHandle = mouse.x >= handle.x && mouse.x <= handle.x + handle.width
            if (!onHandle && slider.handleOnly) {
                mouse.accepted = false
                return
            }
            grip = onHandle ? mouse.x - handle.x : handle.width / 2
            slider.dragBegan()
            moveTo(mouse.x)
        }
        onPositionChanged: mouse => moveTo(mouse.x)
    }
}
