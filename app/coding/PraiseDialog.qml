import QtQuick
import Kit
import "../questions/rewards"

// A picture between two stars, a word of praise and the button that leads on.
Dialog {
    property alias picture: figure.source
    property alias pictureName: figure.objectName
    property alias text: praise.text

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Picture { y: Theme.childControl; width: Theme.control; height: width; rotation: -15; source: "Art/star" }
        Picture { id: figure; width: 400; height: width }
        Picture { y: Theme.margin; width: Theme.childControl; height: width; rotation: 15; source: "Art/star" }
    }
    Title { id: praise; width: parent.width }
    GoButton { objectName: "DoneButton"; anchors.horizontalCenter: parent.horizontalCenter; glyph: "tick"; text: "Done" }
}
