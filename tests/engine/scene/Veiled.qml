import QtQuick
import Kit

// A still picture under a veil with a hole on its left, and pictures over it, and a stray card that cannot wear it.
Item {
    property alias veiled: veil.shown
    property alias hole: veil.hole
    // A still picture is drawn into a texture of its own, which then draws the veil too.
    property alias layered: drawing.layer.enabled

    width: 400
    height: 200

    // As the kit's StillLayer: the layer lies on an item inside it, which holds what the picture shows.
    Item {
        id: still

        readonly property bool pictured: drawing.layer.enabled
        readonly property Item inside: drawing

        anchors.fill: parent

        Rectangle {
            id: drawing

            anchors.fill: parent
            layer.enabled: true

            Picture { objectName: "Held"; x: 300; width: 40; height: 40; source: "Art/coin" }
            // It draws the lever, which stays where it is for the taps, in its own place.
            ShaderEffectSource { x: 300; y: 100; width: 40; height: 40; sourceItem: lever; hideSource: true }
        }
    }
    Picture { objectName: "Outside"; x: 300; y: 50; width: 40; height: 40; source: "Art/coin" }
    Picture { objectName: "Inside"; x: 50; y: 50; width: 40; height: 40; source: "Art/coin" }
    Item {
        objectName: "Holder"
        x: 50
        y: 150

        Picture { objectName: "Carried"; width: 40; height: 40; source: "Art/coin" }
    }
    Item {
        id: lever
        x: 300
        y: 100
        width: 40
        height: 40

        Rectangle { anchors.fill: parent; color: Theme.cream }
        Picture { objectName: "OnLever"; anchors.fill: parent; source: "Art/coin" }
    }
    Rectangle {
        id: stray
        objectName: "Stray"
        x: 100
        width: 40
        height: 40
        visible: false
        color: Theme.cream
    }
    Veil { id: veil; shown: true; hole: Qt.rect(0, 0, 200, 200); still: still }
}
