import QtQuick
import Kit

SeriesDialog {
    objectName: "CancelPanel"
    tone: "pink"

    IconButton { objectName: "GiveUpButton"; tone: "coral"; glyph: "sign-out"; text: "Give up" }
    GoButton { objectName: "CloseButton"; glyph: "play"; text: "Keep going" }
}
