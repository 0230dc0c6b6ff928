import QtQuick
import Kit

// A picture with a few words: one above the other in portrait, side by side in landscape.
Item {
    id: page

    property alias heading: heading.text
    property alias body: body.text

    anchors.fill: parent

    Grid {
        anchors.centerIn: parent
        columns: Theme.portrait ? 1 : 2
        spacing: Theme.margin
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Picture { objectName: "Image"; width: words.width; height: Math.min(width, page.height); source: "Art/app-icon" }
        Column {
            id: words
            width: Theme.columnWidth * 0.9
            spacing: Theme.gap

            Title { id: heading; width: parent.width }
            Label { id: body; width: parent.width }
        }
    }
}
