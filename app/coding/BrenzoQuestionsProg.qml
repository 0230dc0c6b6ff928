import QtQuick
import Kit
import "../questions/rewards"
import "board"

// The puzzle lies above the command panel in portrait, and beside it in landscape.
Item {
    objectName: "CodingQuestions"
    anchors.fill: parent

    Page {
        objectName: "Backdrop"
        visible: false
        scenery: "sky"
        hidesBelow: true
        // The board covers it whole, and it would only be drawn under it.
        opacity: screen.visible ? 0 : 1
    }
    Item {
        id: screen

        readonly property real bodyTop: strip.height + Theme.smallGap

        objectName: "QuestionPanel"
        anchors.fill: parent
        visible: false

        // The hand of the tutorial pulses over the rest, which stands still until it is touched.
        StillLayer {
            // The scenery's clouds would run into the white cards.
            Rectangle { anchors.fill: parent; color: Qt.tint(Theme.sky, Qt.rgba(1, 1, 1, 0.5)) }
            Item {
                id: strip
                width: help.x
                height: Theme.childControl + Theme.gap

                InfoPanel {}
            }
            IconButton {
                id: help

                property bool closes: false

                objectName: "TutorialButton"
                x: screen.width - width - Theme.gap
                y: Theme.gap
                tone: closes ? "berry" : "grape"
                glyph: closes ? "close" : "help"
                text: closes ? "Close the tutorial" : "Show me how"
            }
            Card {
                id: card
                objectName: "QuestionVisualPanel"
                x: Theme.gap
                y: screen.bodyTop
                width: Theme.portrait ? screen.width - 2 * x : commands.x - 2 * x
                height: (Theme.portrait ? commands.y : screen.height) - y - Theme.gap - Theme.depth

                Item {
                    objectName: "VisualHintTarget"
                    anchors.centerIn: parent
                    width: hints.width + Theme.margin + lives.width
                    height: hints.height

                    Column {
                        id: lives
                        objectName: "LiveHolder"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        spacing: Theme.gap

                        Repeater {
                            model: 3

                            Picture {
                                required property int index
                                property bool lost: false

                                objectName: "Life" + (index + 1)
                                width: Theme.control
                                height: width
                                source: "Brenzo/VisualHints/Images/CodingLife"
                                tint: lost ? Qt.rgba(0, 0, 0, 0.4) : Theme.white
                            }
                        }
                    }
                    Item { id: hints; objectName: "VisualHintPanel"; width: 756; height: width }
                }
            }
            CommandPanel {
                id: commands
                x: screen.width - width - Theme.gap
                y: screen.height - height - Theme.gap
                width: Theme.portrait ? screen.width - 2 * Theme.gap : 840
                height: Theme.portrait ? 820 : screen.height - screen.bodyTop - Theme.gap
            }
        }
        ErrorPanel { covered: commands }
        PraiseDialog { objectName: "TutorialPanel"; visible: false; pictureName: "AvatarImage"; text: Texts.get("Learning_Coding_KEY_TUTORIAL_DONE") }
        Picture {
            objectName: "TutorialHand"
            visible: false
            width: 125
            height: 140
            source: "Art/hand"

            Item { objectName: "Fingertip"; anchors.horizontalCenter: parent.horizontalCenter; width: Theme.depth; height: width }
        }
    }
    CancelPanel {}
    Item {
        objectName: "RewardPanel"
        anchors.fill: parent

        StartPanel {}
        ProgEndPanel {}
    }
}
