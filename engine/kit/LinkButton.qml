import QtQuick
import Kit.Native

// A quiet action for grown-ups, on one line and underlined.
Tappable {
    id: link

    property real textSize: Theme.bodySize

    implicitWidth: contentItem.implicitWidth + 2 * Theme.smallGap
    implicitHeight: Theme.control - Theme.smallGap
    pressedScale: 0.98

    contentItem: Label {
        id: caption
        text: link.text
        size: link.textSize
        color: link.enabled ? Theme.darkGrape : Theme.softInk
        bold: true
        // One line at the font's own height, where the baseline that the underline is placed from is the letters'.
        lineHeight: 1
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        Accessible.ignored: true

        FontMetrics {
            id: metrics
            font { family: caption.font.family; bold: true; pixelSize: caption.fontInfo.pixelSize }
        }
        // The font's own underline is thinner than a pixel at the usual scales, and the graphics path leaves out a line
        // that falls between the rows of pixels, so it would show at some places and not at others. This one is at
        // least as thick as the font's and one device pixel, on whole pixels of the window wherever the caption lies,
        // and shows the same everywhere.
        PixelGrid {
            id: line
            area: Qt.rect((caption.width - caption.contentWidth) / 2, caption.baselineOffset + metrics.underlinePosition,
                          caption.contentWidth, metrics.lineWidth)
            fit: PixelGrid.Moved
            textured: false
        }
        Rectangle {
            visible: link.enabled
            x: line.pixels.x
            y: line.pixels.y
            width: line.pixels.width
            height: line.pixels.height
            color: caption.color
        }
    }
}
