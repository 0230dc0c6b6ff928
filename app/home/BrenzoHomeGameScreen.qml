import QtQuick
import Kit
import "landing"

Item {
    objectName: "HomeScreen"
    anchors.fill: parent

    Page {
        objectName: "HomePanel"
        // The landing panel draws the scenery with what stands still on it, and covers the page.
        scenery: ""
        color: "transparent"
        visible: false

        LandingPanel { objectName: "KidsContent" }
        Item { objectName: "ParentsPage"; anchors.fill: parent }
    }
}
