import QtQuick
import Kit

// They look ahead ("Look"), at the nth of `directions` points round the clock ("Look_3"), or "Blink".
Row {
    id: eyes

    property string playing
    property real speed: 1
    property int directions: 20
    readonly property int target: Number(playing.split("Look_")[1] ?? 0)
    readonly property real bearing: 2 * Math.PI * (target - 1) / directions
    readonly property real reach: target > 0 ? Theme.depth : 0

    objectName: "Eyes"
    spacing: Theme.smallGap
    transform: Scale { id: lids; origin.y: eyes.height / 2 }
    onPlayingChanged: if (playing.endsWith("Blink")) blink.restart()

    SequentialAnimation {
        id: blink

        NumberAnimation { target: lids; property: "yScale"; to: 0.1; duration: 300 / eyes.speed }
        NumberAnimation { target: lids; property: "yScale"; to: 1; duration: 450 / eyes.speed }
    }
    Repeater {
        model: 2

        Rectangle {
            width: 68
            height: width
            radius: width / 2
            color: Theme.white

            Rectangle {
                x: (parent.width - width) / 2 + eyes.reach * Math.sin(eyes.bearing)
                y: (parent.height - height) / 2 - eyes.reach * Math.cos(eyes.bearing)
                width: 36
                height: width
                radius: width / 2
                color: Theme.ink

                Behavior on x { NumberAnimation { duration: Theme.smooth } }
                Behavior on y { NumberAnimation { duration: Theme.smooth } }
            }
        }
    }
}
