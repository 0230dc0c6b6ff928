import QtQuick
import Kit

Button {
    objectName: "ShowMoreButton"
    tone: "grape"
    glyph: "grid"
    text: Texts.get("Game_GameScreen_ShowMore")
}
