import QtQuick
import Kit

Item {
    id: strip

    property int count: 0
    readonly property int rows: width > 3 * height ? 1 : 2
    readonly property int columns: Math.max(1, Math.ceil(count / rows))
    readonly property real cell: Math.min((width + Theme.gap) / columns, (height + Theme.gap) / rows) - Theme.gap

    objectName: "AvatarStrip"
    anchors.fill: parent

    Grid {
        anchors.centerIn: parent
        columns: strip.columns
        spacing: Theme.gap

        Repeater {
            model: strip.count

            Choice {
                required property int index

                objectName: "Avatar" + index
                width: strip.cell
                height: strip.cell
                autoExclusive: true

                Picture { objectName: "Image"; anchors { fill: parent; margins: Theme.smallGap } }
            }
        }
    }
}
