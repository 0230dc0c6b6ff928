import QtQuick
import Kit

// The program beside its command buttons, above Delete, Refresh and Play.
Item {
    id: panel

    // What a CommandFace shows, for each button and each program line.
    property var commands: []
    // The program's lines, a model that C++ keeps.
    property var lines
    property int highlighted: -1
    property bool full: false
    // In a tutorial, the name of the one control that reacts.
    property string only
    // The repeat picker's question; it is open while there is one.
    property string asked

    // The face of a command button that the puzzle does not use.
    readonly property var unused: ({ name: "", label: "", showsLabel: false, showsPicture: false })
    readonly property var tones: ({
        right: "sky", up: "sun", left: "pink", down: "teal", forward: "sun", turnleft: "pink", turnright: "sky"
    })

    signal commandPressed(int index)
    signal linePressed(int index)
    signal countPicked(int count)

    function allows(name) {
        return only === "" || only === name
    }

    objectName: "CommandPanel"

    Card {
        id: list
        objectName: "ConsoleView"
        width: (panel.width - Theme.gap) / 2
        height: buttons.height - Theme.depth
        radius: Theme.smallRadius + Theme.smallGap
        color: panel.full ? Theme.pale(Theme.berry) : Theme.white
        border { color: Theme.berry; width: panel.full ? 2 * Theme.line : 0 }

        Picture {
            anchors.centerIn: parent
            visible: programLines.count === 0
            width: 1.5 * Theme.childControl
            height: width
            source: "Coding/program"
        }
        ScrollArea {
            id: scroll
            objectName: "Scroll"
            anchors { fill: parent; margins: Theme.smallGap }
            contentHeight: column.height
            // The card's own margin keeps the bar off its edge; the lines give up no more than the bar's width.
            barInset: Theme.line

            Column {
                id: column
                // A scrolling list keeps its lines out of the bar's way, so that their ends show.
                width: scroll.width - (scroll.scrollsDown ? scroll.barRoom : 0)

                Repeater {
                    id: programLines

                    model: panel.lines

                    Tappable {
                        id: line

                        required property var face
                        required property int index
                        readonly property color color: Theme.tones[panel.tones[face.name]].face
                        readonly property bool lit: index === panel.highlighted

                        objectName: "Line" + (index + 1)
                        width: column.width
                        height: Theme.control - Theme.smallGap
                        text: face.label
                        switchedOn: panel.allows(objectName)
                        onActivated: panel.linePressed(index)

                        Rectangle {
                            anchors { fill: parent; margins: Theme.line }
                            radius: Theme.smallRadius
                            color: line.lit ? line.color : Theme.pale(line.color)
                            border { color: Theme.ink; width: line.lit ? Theme.line : 0 }
                        }
                        Label { objectName: "Number"; x: Theme.smallGap; width: Theme.margin; height: parent.height; text: line.index + 1; size: Theme.smallSize }
                        CommandFace {
                            anchors { fill: parent; leftMargin: Theme.margin + Theme.smallGap; rightMargin: Theme.smallGap + Theme.line }
                            command: line.face
                            textSize: Theme.portrait ? Theme.bodySize : Theme.smallSize
                            pictureSize: command.showsLabel ? Theme.bodySize : Theme.iconSize
                        }
                    }
                }
            }
        }
    }
    Grid {
        id: buttons

        readonly property int rowCount: Math.max(1, Math.ceil(panel.commands.length / columns))

        objectName: "CommandButtonsPanel"
        x: panel.width - width
        width: list.width
        height: controls.y - Theme.gap + Theme.line
        columns: panel.commands.length === 4 && !panel.commands[0].showsLabel ? 2 : 1
        spacing: Theme.smallGap

        Repeater {
            // Built with the panel, as many as the largest set has; a puzzle only gives them their faces.
            model: 4

            Button {
                id: button

                required property int index
                readonly property var modelData: panel.commands[index] ?? panel.unused
                // The count that the repeat picker last gave it.
                property string lastCount

                objectName: modelData.name
                visible: index < panel.commands.length
                width: (buttons.width + buttons.spacing) / buttons.columns - buttons.spacing
                height: (buttons.height + buttons.spacing) / buttons.rowCount - buttons.spacing
                enabled: !panel.full && panel.allows(objectName)
                tone: panel.tones[modelData.name] ?? "plain"
                text: modelData.label
                showsText: false
                onActivated: panel.commandPressed(index)

                CommandFace {
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap + count.implicitWidth }
                    opacity: enabled ? 1 : 0.5
                    command: button.modelData
                    pictureSize: command.showsLabel ? Theme.iconSize : Theme.control
                }
                Label {
                    id: count
                    anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    text: button.lastCount
                    size: Theme.smallSize
                }
            }
        }
    }
    Row {
        id: controls
        y: panel.height - height
        spacing: Theme.smallGap

        Button {
            id: remove
            objectName: "ProgDeleteButton"
            width: (list.width - controls.spacing) / 2
            enabled: panel.allows(objectName)
            tone: "coral"
            glyph: "backspace"
            text: "Delete"
            showsText: false
        }
        Button {
            objectName: "RefreshButton"
            width: remove.visible ? remove.width : list.width
            enabled: programLines.count > 0 && panel.allows(objectName)
            tone: "grape"
            glyph: "delete"
            text: "Start again"
            showsText: false
        }
    }
    Button {
        objectName: "PlayButton"
        x: buttons.x
        y: controls.y
        width: buttons.width
        enabled: programLines.count > 0 && !panel.full && panel.allows(objectName)
        glyph: "play"
        iconSize: height * 0.52
        text: "Play"
        showsText: false
    }
    PanelCover {
        objectName: "CoverUp"
        visible: panel.asked !== ""

        Column {
            objectName: "IndexPanel"
            spacing: Theme.gap

            Label { width: choices.width; text: panel.asked; size: Theme.headingSize; bold: true }
            Grid {
                id: choices

                property real cellSize: Theme.childControl

                objectName: "Choices"
                columns: 3
                spacing: Theme.gap

                Repeater {
                    // No straight on the largest grid is longer than five steps.
                    model: [1, 2, 3, 4, 5, 0]

                    Button {
                        required property int modelData

                        objectName: modelData ? "Count" + modelData : "DeleteChoice"
                        width: choices.cellSize
                        height: width
                        enabled: panel.allows(objectName)
                        tone: modelData ? "sun" : "plain"
                        glyph: modelData ? "" : "close"
                        text: modelData || "Cancel"
                        showsText: modelData > 0
                        onActivated: panel.countPicked(modelData)
                    }
                }
            }
        }
    }
}
