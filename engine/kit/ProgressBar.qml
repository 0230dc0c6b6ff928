import QtQuick

Rectangle {
    property real progress: 0
    property string tone: "leaf"

    implicitWidth: Theme.columnWidth
    implicitHeight: Theme.gap
    radius: height / 2
    color: Theme.sand
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        width: parent.progress > 0 ? Math.max(height, Math.min(1, parent.progress) * parent.width) : 0
        height: parent.height
        radius: height / 2
        color: Theme.tones[parent.tone].face

        Behavior on width { NumberAnimation { duration: Theme.smooth } }
    }
}
