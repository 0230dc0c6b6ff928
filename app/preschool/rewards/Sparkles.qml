import QtQuick
import Kit

// A burst from the middle of its parent, each time that comes on screen.
Item {
    id: burst

    readonly property int count: 12
    property real age: 1

    anchors.fill: parent
    onVisibleChanged: if (visible) flight.restart()

    NumberAnimation { id: flight; target: burst; property: "age"; from: 0; to: 1; duration: 1200; easing.type: Easing.OutCubic }
    Repeater {
        model: burst.count

        Picture {
            required property int index
            readonly property real bearing: 2 * Math.PI * index / burst.count
            readonly property real reach: burst.age * (index % 2 ? 1 : 0.75)

            x: burst.width * (1 + reach * Math.cos(bearing)) / 2 - width / 2
            y: burst.height * (1 + reach * Math.sin(bearing)) / 2 - height / 2
            width: Theme.titleSize
            height: width
            source: index % 2 ? "Art/star" : "Art/sparkle"
            opacity: Math.min(1, 5 * (1 - burst.age))
        }
    }
}
