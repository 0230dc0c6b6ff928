import QtQuick
import Kit

// Unturned, it faces right.
Item {
    id: ladybug

    property bool crawling: false

    objectName: "Ladybug"
    width: 150
    height: width

    Item {
        anchors.fill: parent
        rotation: 90

        Picture {
            anchors.fill: parent
            source: "Tracing/ladybug-legs"

            SequentialAnimation on rotation {
                running: ladybug.crawling
                loops: Animation.Infinite

                NumberAnimation { to: 12; duration: Theme.quick }
                NumberAnimation { to: -12; duration: Theme.quick }
            }
        }
        Picture { anchors.fill: parent; source: "Tracing/ladybug" }
    }
}
