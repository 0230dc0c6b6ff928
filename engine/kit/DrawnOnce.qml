import QtQuick

// A picture of `source`, drawn once and again only when the source changes, that shows in the source's place while it
// is `active`. The source stays where it is and takes the taps, but is not drawn. A card with rounded corners and a
// shadow blends many pixels each time it is drawn, while a picture is copied. It reaches `margin` beyond the source on
// every side, for a shadow or a tail, and lies in the same coordinates as the source.
Item {
    id: picture

    property Item source
    property real margin: 0
    // On the screen, for each design unit. Inside a canvas with a scale of its own, the theme's times that scale.
    property real pixelsPerUnit: Theme.pixelsPerUnit
    property bool active: true

    x: source ? source.x - margin : 0
    y: source ? source.y - margin : 0
    width: source ? source.width + 2 * margin : 0
    height: source ? source.height + 2 * margin : 0
    // The software renderer draws only what changed anyway, and draws no item into a picture of its own.
    visible: active && Theme.drawsItemsIntoTextures

    ShaderEffectSource {
        anchors.fill: parent
        sourceItem: picture.source
        sourceRect: Qt.rect(-picture.margin, -picture.margin, width, height)
        hideSource: picture.visible
        smooth: picture.smooth
        // As many pixels as it covers on the screen: the renderer multiplies a size given here by the device pixel
        // ratio itself.
        textureSize: Qt.size(width * picture.pixelsPerUnit, height * picture.pixelsPerUnit)
    }
}
