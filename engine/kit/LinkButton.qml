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
        // Counts the device pixels of the caption's units from the window, whatever canvas holds it.
        PixelGrid { id: grid }
        // The font's own underline is thinner than a pixel at the usual scales, and the graphics path leaves out a line
        // that falls between the rows of pixels, so it would show at some places and not at others. This one is at
        // least as thick as the font's, in whole pixels of the screen, and shows the same everywhere.
        Rectangle {
            readonly property real screenPixels: grid.unitScale * grid.ratio.height

            visible: link.enabled
            x: (caption.width - width) / 2
            y: caption.baselineOffset + metrics.underlinePosition
            width: caption.contentWidth
            // A line of a whole number of pixels, give or take the error of scaling, is not made thicker.
            height: Math.max(1, Math.ceil(metrics.lineWidth * screenPixels - 1e-6)) / screenPixels
            color: caption.color
        }
    }
}
