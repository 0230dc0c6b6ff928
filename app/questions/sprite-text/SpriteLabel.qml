import QtQuick
import Kit
import SpriteText.Native

// A label with pictures between its words. Like the kit's Label it has `text`, `size`, `bold`, `color`, `bestFit` and
// `horizontalAlignment`; it is always centred vertically. For sums, set `prefersOneLine` with `bestFit`: the text then
// shrinks a good deal before it wraps.
//
// A sprite that stands alone is centred exactly, so labels of one box and size can be stacked as a clock and its hands.
SpriteTextItem {
    size: Theme.bodySize
    color: Theme.ink
    family: Theme.fontFamily
    pixelsPerUnit: Theme.pixelsPerUnit
    Accessible.role: Accessible.StaticText
    Accessible.name: spokenText
}
