import QtQuick
import Kit

// Lies over the splash background, whose logo it frames. All of it follows `progress`.
Item {
    id: splash

    property real progress: 0

    // How far the part of the animation from `start` to `end` has come.
    function phase(start, end) {
        return Math.max(0, Math.min(1, (progress - start) / (end - start)))
    }

    objectName: "SplashAnimation"
    anchors.fill: parent

    Repeater {
        model: [[-0.4, -1.1], [0.42, -0.9], [-0.12, -1.5], [0.2, -1.35], [-0.46, 0.7], [0.47, 0.8]]

        Picture {
            required property int index
            required property var modelData
            readonly property real age: splash.phase(index * 0.07, 0.55 + index * 0.07)

            x: splash.width / 2 + modelData[0] * Theme.columnWidth - width / 2
            y: splash.height / 2 + modelData[1] * Theme.childControl - height / 2
            width: Theme.control * 0.8
            height: width
            source: index % 2 ? "Art/sparkle" : "Art/star"
            scale: Math.sin(age * Math.PI)
            rotation: age * 180
        }
    }
    Repeater {
        model: ["fox", "owl", "dino"]

        Picture {
            required property int index
            required property string modelData
            readonly property real rise: splash.phase(0.05 + index * 0.1, 0.35 + index * 0.1)
            readonly property real hop: Math.sin(splash.phase(0.6 + index * 0.08, 0.8 + index * 0.08) * Math.PI)
            readonly property real restingY: splash.height / 2 + Theme.childControl * (Theme.portrait ? 1.5 : 1)

            x: splash.width / 2 + (index - 1.5) * width
            y: splash.height + (restingY - splash.height) * (1 - Math.pow(1 - rise, 3)) - hop * Theme.margin
            width: Theme.columnWidth / 3
            height: width
            source: "Mascots/" + modelData + "/still"
            rotation: (index - 1) * hop * 8
        }
    }
}
