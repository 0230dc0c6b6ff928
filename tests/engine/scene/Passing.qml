import QtQuick
import Kit

// A card that stands in front of the still scenery, and a square that passes behind it from a holder of its own, which
// lies elsewhere than the screen's corner.
Item {
    width: 400
    height: 300

    StillLayer {
        Rectangle { anchors.fill: parent; color: Theme.sky }
        InFront {
            x: 150
            y: 100
            width: 100
            height: 100
            movers: [mover]

            Rectangle { objectName: "Card"; anchors.fill: parent; color: Theme.cream }
        }
    }
    Item {
        x: 37
        y: 23

        Rectangle { id: mover; objectName: "Mover"; x: -100; width: 40; height: 40; color: Theme.berry }
    }
}
