import QtQuick
import Kit

// A bubble in the playfield's "Bubbles". As `burst` goes from 0 to 1 it swells and flies apart.
Item {
    id: bubble

    property string tone
    // In bubble widths.
    property point centre
    property real burst: 0
    readonly property int sparks: 6

    x: (centre.x - 0.5) * width
    y: (centre.y - 0.5) * width
    width: parent ? parent.unit : 0
    height: width

    Picture {
        anchors.fill: parent
        source: "Bubbles/" + bubble.tone
        scale: 1 + 0.4 * bubble.burst
        opacity: Math.max(0, 1 - 1.6 * bubble.burst)
    }
    Repeater {
        model: bubble.burst > 0 ? bubble.sparks : 0

        Rectangle {
            readonly property real direction: 2 * Math.PI * index / bubble.sparks + bubble.centre.x
            readonly property real reach: bubble.width * (0.3 + 0.7 * bubble.burst)

            x: (bubble.width - width) / 2 + reach * Math.cos(direction)
            y: (bubble.width - width) / 2 + reach * Math.sin(direction)
            width: 0.34 * bubble.width * (1 - bubble.burst)
            height: width
            radius: width / 2
            color: index % 2 ? Theme.white : Theme.tones[bubble.tone].face
        }
    }
}
