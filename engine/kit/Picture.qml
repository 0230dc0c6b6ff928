import QtQuick
import Kit.Native

// A resource (`source: "Art/coin"`) or a downloaded image, with `tint`, `shade`, `fill` and `radius`. A cropped picture
// keeps its `focalPoint` in view, given in fractions from its lower left corner.
PictureItem {
    enum Fill { Fit, Stretch, Crop, Sliced }

    pixelsPerUnit: Theme.pixelsPerUnit
}
