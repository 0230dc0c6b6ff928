import QtQuick
import Kit

// The first page's strip of cards, which C++ fills. Each card is drawn once into a picture of its own, as large as it
// shows on the screen, by the strip's `pixelsPerUnit`.
Row {
    // On the screen, for each unit of the strip.
    property real pixelsPerUnit: Theme.pixelsPerUnit
}
