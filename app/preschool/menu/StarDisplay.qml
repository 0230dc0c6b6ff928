import QtQuick
import Kit

// Empty, bronze, silver or gold.
Item {
    id: star

    property int level: 0
    readonly property var outerColors: [Theme.darkMist, Theme.darkCoral, Theme.darkSky, Theme.darkSun]
    readonly property var innerColors: [Theme.white, Theme.coral, Theme.pale(Theme.sky), Theme.sun]

    objectName: "Star"
    width: Theme.iconSize
    height: width

    Icon {
        id: pulse
        objectName: "Pulse"
        anchors.centerIn: parent
        visible: star.level === 3
        glyph: "star"
        size: star.width * 1.5
        tint: Qt.alpha(Theme.sun, 0.45)

        AmbientAnimation on scale { running: pulse.visible; from: 0.7; to: 1; duration: 800; backAndForth: true }
    }
    Icon { anchors.centerIn: parent; glyph: "star"; size: star.width; tint: star.outerColors[star.level] }
    Icon { anchors.centerIn: parent; glyph: "star"; size: star.width * 0.68; tint: star.innerColors[star.level] }
}
