import QtQuick
import QtMultimedia

// The picture of one VideoPlayer. No other template imports QtMultimedia, which is slow to load.
VideoOutput {
    objectName: "VideoView"
    anchors.fill: parent
    visible: false
}
