import QtQuick
import Kit

SeriesDialog {
    objectName: "StartPanel"

    IconButton { objectName: "NoButton"; tone: "plain"; glyph: "close"; text: "No" }
    GoButton { objectName: "YesButton"; glyph: "play"; text: "Start" }
}
