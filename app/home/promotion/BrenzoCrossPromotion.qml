import QtQuick
import Kit
import "../landing"

Item {
    objectName: "CrossPromotion"
    anchors.fill: parent

    ListPage { objectName: "CrossPromoPanel"; scenery: "sky"; title: Texts.get("Game_GameScreen_Title"); informs: false }
}
