import QtQuick
import Kit

// Who is playing, and the way to the parents' page.
Item {
    property bool showsPlayer: true

    objectName: "TopPanel"
    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
    height: Theme.childControl

    Tappable {
        objectName: "EditPlayerButton"
        opacity: parent.showsPlayer ? 1 : 0
        width: pencil.x + pencil.width + Theme.gap
        height: parent.height
        text: name.text
        pressedScale: 0.97
        focusRadius: height / 2

        Card { anchors { fill: parent; topMargin: Theme.smallGap; bottomMargin: Theme.gap - Theme.line; leftMargin: Theme.margin } radius: height / 2 }
        Rectangle {
            id: portrait
            width: parent.height
            height: width
            radius: width / 2
            color: Theme.sun
            border { color: Theme.white; width: 2 * Theme.line }

            Picture { objectName: "Avatar"; anchors { fill: parent; margins: 2 * Theme.line } radius: width / 2; fill: Picture.Crop; focalPoint: Qt.point(0.5, 1) }
        }
        Title {
            id: name
            objectName: "PlayerName"
            anchors { left: portrait.right; leftMargin: Theme.smallGap * 1.5; verticalCenter: pencil.verticalCenter }
            width: Math.min(implicitWidth, 380)
            size: Theme.headingSize
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Icon {
            id: pencil
            anchors { left: name.right; leftMargin: Theme.smallGap * 1.5; verticalCenter: parent.verticalCenter; verticalCenterOffset: -Theme.line }
            size: Theme.bodySize
            glyph: "edit"
            tint: Theme.softInk
        }
    }
    Button {
        objectName: "ParentsButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        compact: true
        tone: "grape"
        glyph: "parents"
        text: Texts.get("Home_HomeScreen_Parents")

        // Most of the tall cut-out lies above the screen.
        TutorialPose { anchors.verticalCenterOffset: Theme.portrait ? -195 : -155 }
    }
}
