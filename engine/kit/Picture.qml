import QtQuick
import Kit.Native

// A resource (`source: "Art/coin"`) or a downloaded image, with `tint`, `fill` and `radius`. A cropped picture keeps
// its `focalPoint` in view, given in fractions from its lower left corner. Under a Veil it wears the veil by itself.
PictureItem {
    enum Fill { Fit, Stretch, Crop, Sliced }

    pixelsPerUnit: Theme.pixelsPerUnit
}
