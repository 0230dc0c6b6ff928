import QtQuick
import Kit

Item {
    // A few pictures that each fade in, travel and fade out. `radial` ones travel between the centre and the rim,
    // others between the top and the bottom.
    component Effect: Item {
        id: effect

        readonly property int count: 7
        property string material
        property bool radial: false
        property bool reversed: false
        readonly property real phase: particles.phase

        anchors.fill: parent
        visible: false

        Repeater {
            model: effect.material ? effect.count : 0

            Picture {
                required property int index
                // Neighbours are far apart in age, so that no pattern shows.
                readonly property real age: (effect.phase + index * 3 / effect.count) % 1
                readonly property real way: effect.reversed ? 1 - age : age
                readonly property real place: (index + 0.5) / effect.count
                readonly property real bearing: 2 * Math.PI * place

                objectName: "Particle" + index
                x: effect.width * (effect.radial ? (1 + way * Math.cos(bearing)) / 2 : place) - width / 2
                y: effect.height * (effect.radial ? (1 + way * Math.sin(bearing)) / 2 : way) - height / 2
                width: Theme.bodySize + index % 3 * Theme.depth
                height: width
                source: effect.material
                opacity: Math.sin(Math.PI * age)
            }
        }
    }

    id: particles

    // C++ moves it from 0 to 1, over and over.
    property real phase: 0

    objectName: "Particles"
    anchors.fill: parent

    Effect { objectName: "ParticleUp"; reversed: true }
    Effect { objectName: "ParticleDown" }
    Effect { objectName: "ParticleCircleOut"; radial: true }
    Effect { objectName: "ParticleCircleIn"; radial: true; reversed: true }
}
