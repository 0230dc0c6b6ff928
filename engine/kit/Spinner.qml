import QtQuick

// Three hopping dots. Like every endless animation, it runs only while it shows. It waits above whatever it covers.
Item {
    id: spinner

    property real dotSize: Theme.bodySize
    property real phase: 0

    implicitWidth: dotSize * 4
    implicitHeight: dotSize * 2

    AmbientAnimation on phase { running: spinner.visible; from: 0; to: 2 * Math.PI; duration: 900; aboveCovers: true }

    Repeater {
        model: [Theme.coral, Theme.sun, Theme.sky]

        Rectangle {
            required property int index
            required property color modelData

            x: index * spinner.dotSize * 1.5
            y: spinner.dotSize * (1 - Math.max(0, Math.sin(spinner.phase - index * 0.8)))
            width: spinner.dotSize
            height: width
            radius: width / 2
            color: modelData
        }
    }
}
