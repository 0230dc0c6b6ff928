import QtQuick
import Kit
import "../rewards"
import "../sprite-text"
import "inputs"

// The question lies above its answer controls in portrait, and beside them in landscape.
Item {
    objectName: "MathQuestions"
    anchors.fill: parent

    Page { objectName: "Backdrop"; visible: false; scenery: "sky"; hidesBelow: true }
    Item {
        objectName: "QuestionPanel"
        anchors.fill: parent
        visible: false

        // Turned to landscape, the sky's balloon would peek out between the way out and the progress strip.
        Rectangle { anchors.fill: parent; visible: !Theme.portrait; color: Qt.tint(Theme.sky, Qt.rgba(1, 1, 1, 0.5)) }
        InfoPanel { id: info }
        Item {
            id: body
            anchors { left: parent.left; right: parent.right; top: info.bottom; bottom: parent.bottom; margins: Theme.gap; topMargin: Theme.smallGap }

            Card {
                objectName: "QuestionVisualPanel"
                width: Theme.portrait ? body.width : answers.x - Theme.gap
                height: Theme.portrait ? answers.y - Theme.margin : body.height - Theme.depth

                Item {
                    id: heading
                    objectName: "QuestionTextPanel"
                    // The read-aloud button keeps as far from the card's top as from its side.
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                    height: Theme.portrait ? 220 : Theme.childControl

                    IconButton { id: sound; objectName: "SoundButton"; anchors.verticalCenter: parent.verticalCenter; tone: "sky"; glyph: "sound"; text: "Read aloud" }
                    SpriteLabel {
                        objectName: "QuestionText"
                        anchors { fill: parent; leftMargin: sound.visible ? sound.width + Theme.gap : 0 }
                        size: Theme.portrait ? Theme.titleSize : Theme.headingSize
                        bold: true
                        bestFit: true
                    }
                }
                Item {
                    anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom; margins: Theme.gap; topMargin: Theme.smallGap }

                    Rectangle {
                        id: standalone
                        objectName: "StandaloneVisualPanel"
                        anchors.fill: parent
                        radius: Theme.smallRadius
                        color: Theme.cream

                        Repeater {
                            model: ["QText", "RotationText1", "RotationText2"]

                            SpriteLabel {
                                required property string modelData

                                objectName: modelData
                                x: Theme.gap
                                y: Theme.gap
                                width: standalone.width - 2 * x
                                height: standalone.height - 2 * y
                                size: Theme.hugeSize
                                bold: true
                                bestFit: true
                                // Things to count may wrap, and so stay large.
                                prefersOneLine: spokenText.trim() !== ""
                            }
                        }
                    }
                    Item {
                        objectName: "VisualHintTarget"
                        anchors.fill: parent

                        Item { objectName: "VisualHintPanel"; anchors.centerIn: parent; width: Theme.portrait ? 940 : 610; height: width }
                    }
                }
            }
            Item {
                id: answers
                x: body.width - width
                y: Theme.portrait ? body.height - height - Theme.gap : (body.height - height) / 2
                width: Theme.portrait ? body.width : bar.visible ? 940 : grid.visible ? 560 : 700
                height: [choices, bar, pad, grid].find(input => input.visible)?.height ?? 0

                AnswerPanel {
                    id: choices
                    objectName: "MultiplechoiceDone"

                    Choices { count: 2 }
                    Choices { count: 3 }
                }
                NumberLine { id: bar }
                NumberPad { id: pad }
                AnswerPanel { id: grid; objectName: "GridAnswer"; confirmName: "DoneButton" }
            }
        }
    }
    CancelPanel {}
    Item {
        objectName: "RewardPanel"
        anchors.fill: parent

        StartPanel {}
        EndPanel {}
    }
}
