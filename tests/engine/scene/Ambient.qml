import QtQuick
import Kit

Item {
    width: 400
    height: 200

    Item {
        id: pulse
        objectName: "Pulse"

        AmbientAnimation on x { running: pulse.visible; from: 0; to: 100; duration: 1000; backAndForth: true }
    }
    Item {
        id: waiting
        objectName: "Waiting"

        AmbientAnimation on x { running: waiting.visible; from: 0; to: 100; duration: 1000; aboveCovers: true }
    }
}
