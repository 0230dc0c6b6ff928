import QtQuick
import Kit

// The board and the launcher, as large as fits. Points are in bubble widths from the board's upper left corner.
Item {
    id: field

    property int columns: 1
    property point launcher
    property real angle: 0
    property var dots: []
    // (0, 0) while there is none.
    property point landing
    // Tones; empty for no bubble.
    property string loaded
    property string next
    property int shotsLeft: 0
    // Until the first shot, a hand shows what to do.
    property bool untouched: true

    readonly property real rows: launcher.y + 1.15
    readonly property real unit: Math.floor(Math.min(width / columns, height / rows))
    readonly property color aimColor: loaded ? Theme.tones[loaded].face : Theme.white
    readonly property int mostDots: 60
    readonly property int fewShots: 3

    signal aimed(point at)
    signal aimLeft()
    signal fired(point at)

    Item {
        id: board
        anchors.centerIn: parent
        width: field.columns * field.unit
        height: field.rows * field.unit

        Rectangle {
            anchors { fill: parent; margins: -Theme.smallGap }
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.ink, 0.94) }
                GradientStop { position: 1; color: Qt.alpha(Qt.darker(Theme.darkSky, 1.6), 0.94) }
            }
            border { color: Theme.white; width: 1.5 * Theme.line }
        }
        MouseArea {
            function pointOf(mouse) { return Qt.point(mouse.x / field.unit, mouse.y / field.unit) }

            objectName: "AimArea"
            anchors.fill: parent
            hoverEnabled: true
            onPressed: mouse => field.aimed(pointOf(mouse))
            onPositionChanged: mouse => field.aimed(pointOf(mouse))
            onReleased: mouse => field.fired(pointOf(mouse))
            onExited: field.aimLeft()
            onCanceled: field.aimLeft()
        }
        Repeater {
            model: field.mostDots

            Rectangle {
                readonly property point centre: visible && index < field.dots.length ? field.dots[index] : Qt.point(0, 0)

                visible: index < field.dots.length
                x: centre.x * field.unit - radius
                y: centre.y * field.unit - radius
                width: 0.24 * field.unit
                height: width
                radius: width / 2
                color: field.aimColor
                border { color: Theme.white; width: 0.6 * Theme.line }
            }
        }
        Rectangle {
            visible: field.landing.y > 0
            x: field.landing.x * field.unit - radius
            y: field.landing.y * field.unit - radius
            width: 0.9 * field.unit
            height: width
            radius: width / 2
            color: Qt.alpha(field.aimColor, 0.5)
            border { color: Theme.white; width: Theme.line }
        }
        Item {
            id: muzzle
            x: field.launcher.x * field.unit
            y: field.launcher.y * field.unit

            Picture {
                anchors.centerIn: parent
                width: 2.4 * field.unit
                height: width
                source: "Bubbles/launcher"
                rotation: field.angle
            }
            Picture {
                anchors.centerIn: parent
                width: field.unit
                height: width
                source: field.loaded ? "Bubbles/" + field.loaded : ""
                scale: field.loaded ? 1 : 0

                Behavior on scale { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutBack } }
            }
        }
        Picture {
            anchors { left: parent.left; bottom: parent.bottom }
            width: 2.1 * field.unit
            height: width
            source: "Mascots/dino/still"
        }
        Tappable {
            objectName: "SwapButton"
            x: muzzle.x - 0.85 * field.unit - width
            y: muzzle.y + 0.25 * field.unit - height / 2
            width: Theme.childControl
            height: width
            visible: field.next !== ""
            text: "Swap bubbles"

            Picture {
                anchors.centerIn: parent
                width: 0.85 * field.unit
                height: width
                source: field.next ? "Bubbles/" + field.next : ""

                Badge { x: 0.6 * parent.width; y: -0.25 * size; size: 0.62 * parent.width; glyph: "swap"; tone: "white" }
            }
        }
        Rectangle {
            anchors { right: parent.right; rightMargin: 0.3 * field.unit }
            y: muzzle.y + 0.25 * field.unit - height / 2
            width: 2.5 * field.unit
            height: 1.1 * field.unit
            radius: height / 2
            color: Theme.white

            Picture { id: shotIcon; x: 0.15 * parent.height; y: x; width: 0.7 * parent.height; height: width; source: "Bubbles/sky" }
            Title {
                objectName: "ShotsLeft"
                anchors { left: shotIcon.right; right: parent.right; rightMargin: shotIcon.x; verticalCenter: parent.verticalCenter }
                text: field.shotsLeft
                size: 0.62 * parent.height
                color: field.shotsLeft <= field.fewShots ? Theme.berry : Theme.ink
            }
        }
        Item {
            readonly property real unit: field.unit

            objectName: "Bubbles"
            anchors.fill: parent
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0.56 * parent.height
            visible: field.untouched && field.dots.length === 0

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 1.5 * field.unit; height: width; source: "Art/hand" }
            Label { text: "Match three to pop them!"; size: 0.52 * field.unit; bold: true; color: Theme.white }
        }
    }
}
