import QtQuick
import Kit

// Three stars, of which `count` are earned.
Row {
    id: stars

    property int count: 0
    property real size: Theme.iconSize

    Repeater {
        model: 3

        Picture {
            y: index === 1 ? 0 : 0.18 * stars.size
            width: stars.size
            height: width
            rotation: (index - 1) * 12
            source: index < stars.count ? "Art/star" : "Art/star-empty"
        }
    }
}
