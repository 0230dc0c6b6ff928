import QtQuick
import Kit
import "landing"

Item {
    objectName: "HomeScreen"
    anchors.fill: parent

    Page {
        objectName: "HomePanel"
        scenery: "rainbow"
        visible: false

        LandingPanel { objectName: "KidsContent" }
        Item { objectName: "ParentsPage"; anchors.fill: parent }
    }
}
