import QtQuick
import Kit

Page {
    objectName: "IntroScreen"
    scenery: "meadow"

    Item {
        id: holder
        objectName: "Mascotsholder"
        anchors { centerIn: parent; verticalCenterOffset: 2 * Theme.margin }
        width: 560
        height: width
    }
    Item {
        id: arc

        // Degrees clockwise from the right; each further banner lies an eighth of a turn on.
        property real startAngle: 270
        readonly property real reach: 410

        objectName: "CountBanners"
        anchors.centerIn: holder

        Repeater {
            model: 5

            Item {
                required property int index
                readonly property real angle: (arc.startAngle + 45 * index) * Math.PI / 180

                objectName: "Banner" + index
                x: arc.reach * Math.cos(angle) - width / 2
                y: arc.reach * Math.sin(angle) - height / 2
                width: Theme.childControl
                height: width
                visible: false

                Picture { objectName: "Sparkle"; x: parent.width - width; width: Theme.margin; height: width; visible: false; source: "Art/sparkle" }
                Picture { anchors.fill: parent; source: "Art/star" }
                Label { objectName: "Text"; anchors.fill: parent; topPadding: Theme.depth; size: Theme.headingSize; bold: true }
            }
        }
    }
    Page {
        objectName: "Question_Complete_Panel"
        visible: false
        scenery: "sunset"

        Title { anchors { horizontalCenter: parent.horizontalCenter; bottom: dancer.top } size: Theme.hugeSize; text: Texts.get("Learning_Ingame_KEY_WELL_DONE") }
        Item { id: dancer; objectName: "Question_Complete_Panel_Charecterholder"; anchors.centerIn: parent; width: holder.width; height: width }
    }
}
