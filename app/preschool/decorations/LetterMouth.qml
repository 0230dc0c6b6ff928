import QtQuick
import Kit

Item {
    id: face

    property int mouth: 0
    // The width and the height of each opening, and how much of it the teeth and the tongue cover.
    readonly property var shape: [
        [64, 56, 0.2, 0.3], [64, 14, 0, 0], [68, 28, 0.7, 0], [56, 44, 0.2, 0.6], [76, 36, 0.3, 0.2],
        [60, 38, 0.3, 0.3], [44, 52, 0, 0.2], [28, 28, 0, 0], [60, 22, 0.6, 0]
    ][mouth]

    signal typed(string key)

    objectName: "Mouth"
    Keys.onPressed: event => typed(event.text)

    Rectangle {
        anchors.centerIn: parent
        width: face.shape[0]
        height: face.shape[1]
        radius: Math.min(width, height) / 2
        color: Theme.darkBerry

        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; margins: 2 }
            width: parent.width * 0.55
            height: parent.height * face.shape[2]
            radius: Theme.line
            color: Theme.white
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 2 }
            width: parent.width / 2
            height: parent.height * face.shape[3]
            radius: height / 2
            color: Theme.pink
        }
    }
}
