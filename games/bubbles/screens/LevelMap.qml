import QtQuick
import Kit

// The levels along a trail that winds upwards.
Page {
    id: map

    // Each has `stars` and `open`.
    property var levels: []
    property int coins: 0

    readonly property int perRow: Theme.portrait ? 3 : 6
    readonly property int rowCount: Math.max(1, Math.ceil(levels.length / perRow))
    readonly property int dotsPerLeg: 8
    readonly property real stoneSize: 1.2 * Theme.childControl

    signal levelChosen(int level)

    // The point of the trail at a level's number, which may lie between two levels.
    function trailPoint(at) {
        const row = Math.floor(at / perRow)
        const along = at - row * perRow
        const turn = Math.max(0, along - (perRow - 1))
        const forward = Math.min(along, perRow - 1) + 0.33 * Math.sin(Math.PI * turn)
        const column = row % 2 ? perRow - 1 - forward : forward
        const wave = 0.07 * Math.sin(Math.PI * (column + 0.5))
        return Qt.point((column + 0.5) * trail.width / perRow, (rowCount - 0.5 - row - turn + wave) * trail.height / rowCount)
    }

    scenery: "meadow"

    Item {
        id: trail
        anchors { fill: parent; margins: Theme.gap; topMargin: heading.y + heading.height + Theme.margin * 2 }

        Repeater {
            model: Math.max(0, map.levels.length - 1) * map.dotsPerLeg

            Rectangle {
                readonly property point centre: map.trailPoint(index / map.dotsPerLeg)

                x: centre.x - radius
                y: centre.y - radius
                width: 1.6 * Theme.smallGap
                height: width
                radius: width / 2
                color: Theme.white
                border { color: Theme.darkSand; width: 0.8 * Theme.line }
            }
        }
        Repeater {
            model: map.levels

            Item {
                id: stop

                readonly property bool current: modelData.open && modelData.stars === 0

                x: map.trailPoint(index).x
                y: map.trailPoint(index).y

                Picture {
                    anchors { horizontalCenter: stone.horizontalCenter; bottom: stone.top; bottomMargin: -Theme.gap }
                    width: map.stoneSize
                    height: width
                    visible: stop.current
                    source: "Mascots/dino/still"
                }
                Button {
                    id: stone
                    objectName: "Level" + (index + 1)
                    anchors.centerIn: parent
                    width: map.stoneSize
                    height: width
                    radius: width / 2
                    enabled: modelData.open
                    tone: stop.current ? "sun" : "grape"
                    text: index + 1
                    textSize: 1.2 * Theme.titleSize
                    iconSize: Theme.titleSize
                    showsText: enabled
                    glyph: enabled ? "" : "lock"
                    onActivated: map.levelChosen(index)
                }
                Stars {
                    anchors { horizontalCenter: stone.horizontalCenter; bottom: stone.top; bottomMargin: -Theme.smallGap }
                    visible: modelData.stars > 0
                    count: modelData.stars
                }
            }
        }
    }
    Card {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.portrait ? Theme.childControl + 2 * Theme.gap : Theme.gap
        width: name.width + 2 * Theme.margin
        height: Theme.childControl - Theme.depth
        radius: height / 2
        color: Theme.grape

        Row {
            id: name
            anchors.centerIn: parent
            spacing: Theme.gap

            Picture { anchors.verticalCenter: parent.verticalCenter; width: Theme.titleSize; height: width; source: "Bubbles/sun" }
            Title { text: "Bubble Trail"; color: Theme.white }
            Picture { anchors.verticalCenter: parent.verticalCenter; width: Theme.titleSize; height: width; source: "Bubbles/sky" }
        }
    }
    IconButton { objectName: "GameParentsButton"; x: Theme.gap; y: Theme.gap; glyph: "parents"; text: "Home and parents" }
    Button {
        objectName: "PurseButton"
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        width: purse.width + 2 * Theme.gap + Theme.smallGap
        radius: height / 2
        tone: "white"
        text: "Get more coins"
        showsText: false

        Row {
            id: purse
            anchors.centerIn: parent
            spacing: Theme.gap

            Purse { anchors.verticalCenter: parent.verticalCenter; amount: map.coins }
            Badge { anchors.verticalCenter: parent.verticalCenter; size: 1.5 * Theme.iconSize; glyph: "plus"; tone: "leaf" }
        }
    }
}
