import QtQuick
import Kit

// A lever on its holder, "<name>Button", under the icon of what it opens, "<name>Icon". C++ slides those two apart.
Item {
    id: lever

    property string name
    property string tone
    property string picture
    property string text

    objectName: name + "Lever"
    width: 260
    height: 440

    TutorialPose {}
    Tappable {
        id: holder

        property bool thrown: false

        objectName: lever.name + "Button"
        width: lever.width
        height: lever.height
        text: lever.text
        pressedScale: 1

        Rectangle { anchors { horizontalCenter: base.horizontalCenter; verticalCenter: base.bottom } width: base.width + Theme.gap; height: Theme.gap; radius: height / 2; color: Theme.shadow }
        Rectangle {
            anchors { horizontalCenter: base.horizontalCenter; bottom: base.top }
            width: Theme.gap * 0.75
            height: 112
            radius: width / 2
            color: Theme.cream
            border { color: Theme.darkSand; width: Theme.line * 0.6 }
            transformOrigin: Item.Bottom
            rotation: holder.thrown ? 42 : holder.held ? -14 : -28

            Behavior on rotation { NumberAnimation { duration: holder.thrown ? 550 : Theme.quick; easing.type: Easing.InBack } }

            Slab { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } width: 76; height: width; radius: width / 2; depth: 7; tone: "berry" }
        }
        Rectangle { anchors { horizontalCenter: base.horizontalCenter; verticalCenter: base.top } width: 104; height: 76; radius: height / 2; color: Theme.tones[lever.tone].edge }
        Slab {
            id: base
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Theme.depth; rightMargin: Theme.depth }
            height: 100
            radius: Theme.smallRadius
            tone: lever.tone

            Label { anchors { fill: parent; margins: Theme.line; topMargin: Theme.depth } text: lever.text; bold: true; bestFit: true; Accessible.ignored: true }
        }
    }
    Item {
        objectName: lever.name + "Icon"
        x: (lever.width - width) / 2
        width: 190
        height: width

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.white
            border { color: Theme.tones[lever.tone].face; width: 2 * Theme.line }

            Picture { anchors { fill: parent; margins: Theme.gap - Theme.line } source: lever.picture }
        }
    }
}
