import QtQuick
import Kit
import "../../sprite-text"

// A cell of a grid. Its tile and its frame are white, to be tinted.
Tappable {
    id: cell

    property bool even: true

    switchedOn: false
    focusPolicy: switchedOn ? Qt.TabFocus : Qt.NoFocus
    text: caption.spokenText

    Picture { objectName: "Image"; anchors.fill: parent; source: "Brenzo/VisualHints/Images/grid_cell"; fill: Picture.Sliced }
    Picture {
        objectName: "Highlight"
        anchors.fill: parent
        visible: false
        source: "Brenzo/VisualHints/Images/grid_highlight"
        fill: Picture.Sliced
    }
    SpriteLabel {
        id: caption
        objectName: "Text"
        anchors { fill: parent; margins: 0.14 * Math.min(cell.width, cell.height) }
        size: Theme.hugeSize
        bold: true
        bestFit: true
        prefersOneLine: true
        Accessible.ignored: true
    }
}
