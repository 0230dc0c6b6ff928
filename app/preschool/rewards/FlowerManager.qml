import QtQuick
import Kit

// The counting flower. Its petals are spread so that `countingTo` of them go once round the head.
Item {
    id: flower

    property int countingTo: 0
    property int petalsShown: 0
    readonly property int petalCount: 20
    readonly property int places: Math.max(1, Math.min(petalCount, countingTo))
    readonly property var petalColors: [Theme.pink, Theme.coral, Theme.grape, Theme.berry, Theme.teal]

    component Leaf: Picture {
        width: 200
        height: 110
        source: "Tracing/leaf"
    }

    objectName: "Flower"
    width: 660
    height: width
    visible: false

    Item {
        objectName: "Leaves"
        x: parent.width / 2
        y: parent.height + 90

        Leaf { objectName: "Leaf_1"; y: -40; width: 150; transform: Scale { xScale: -1 } }
        Leaf { objectName: "Leaf_2"; y: -40; width: 150 }
        Item { transform: Scale { xScale: -1 } Leaf { objectName: "Leaf_3"; y: -120 } }
        Leaf { objectName: "Leaf_4"; y: -120 }
    }
    Rectangle {
        x: (parent.width - width) / 2
        y: parent.height / 2
        width: Theme.gap
        height: parent.height / 2 + 170
        radius: width / 2
        color: Theme.darkLeaf
    }
    Item { objectName: "IntroParticles"; anchors { fill: parent; margins: -Theme.margin } Sparkles {} }
    Item {
        objectName: "Petals"
        anchors.fill: parent

        Repeater {
            model: flower.petalCount

            Picture {
                required property int index

                objectName: "Petal" + (index + 1)
                x: (flower.width - width) / 2
                width: Math.min(190, 1500 / flower.places)
                height: flower.height / 2
                visible: index < flower.petalsShown
                source: "Tracing/petal"
                fill: Picture.Stretch
                // Fives share a colour, which helps to count them.
                tint: flower.petalColors[Math.floor(index / 5)]
                transformOrigin: Item.Bottom
                rotation: 360 * index / flower.places
                scale: visible ? 1 : 0.3

                Behavior on scale { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutBack } }
            }
        }
    }
    Slab {
        id: head

        property string playing

        objectName: "Head"
        anchors.centerIn: parent
        width: 250
        height: width + depth
        radius: width / 2
        tone: "sun"

        Eyes { anchors.horizontalCenter: parent.horizontalCenter; y: 56; directions: flower.places }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 146
            width: 110
            height: 55
            source: head.playing.endsWith("Happy") ? "Tracing/laugh" : "Tracing/smile"
        }
    }
}
