import QtQuick
import Kit

// Says which child a page is about: "Avatar", "PlayerName" and "PlayerGrade".
Item {
    id: strip

    property real avatarSize: Theme.childControl

    implicitHeight: avatarSize

    Rectangle {
        id: disc
        anchors.verticalCenter: parent.verticalCenter
        width: strip.avatarSize
        height: width
        radius: width / 2
        color: Theme.pale(Theme.sky)

        Picture { objectName: "Avatar"; anchors { fill: parent; margins: parent.width / 12 } }
    }

    Column {
        anchors { left: disc.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: parent.verticalCenter }

        Title {
            objectName: "PlayerName"
            width: parent.width
            height: Theme.titleSize
            size: Theme.headingSize
            horizontalAlignment: Text.AlignLeft
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.smallSize
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Label { objectName: "PlayerGrade"; width: parent.width; color: Theme.softInk; horizontalAlignment: Text.AlignLeft }
    }
}
