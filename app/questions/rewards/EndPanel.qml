import QtQuick
import Kit

SeriesDialog {
    objectName: "EndPanel"
    tone: "sun"
    celebrates: true

    GoButton { objectName: "YesButton"; glyph: "tick"; text: "Done" }
}
