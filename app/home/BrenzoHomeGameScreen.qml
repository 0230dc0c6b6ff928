import QtQuick
import Kit
import "landing"

Item {
    objectName: "HomeScreen"
    anchors.fill: parent

    Page {
        objectName: "HomePanel"
        // The landing panel draws the scenery with what stands still on it, and covers the page, as does the
        // parents' page in its place; the game left behind it is neither drawn nor moving meanwhile.
        scenery: ""
        color: "transparent"
        hidesBelow: true
        visible: false

        LandingPanel { objectName: "KidsContent" }
        Item { objectName: "ParentsPage"; anchors.fill: parent }
    }
}
