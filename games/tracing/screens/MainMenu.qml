import QtQuick
import Kit

Scene {
    // Three characters on a big button.
    component AlbumButton: Button {
        id: album

        width: 440
        height: width
        visible: false
        showsText: false

        Row {
            anchors.centerIn: parent
            spacing: Theme.line

            Repeater {
                model: album.text.split("")

                Slab {
                    required property string modelData
                    required property int index

                    y: index === 1 ? -Theme.gap : Theme.gap
                    width: 126
                    height: 180
                    radius: Theme.smallRadius
                    rotation: 7 * (index - 1)
                    tone: "white"

                    Label {
                        anchors.centerIn: parent
                        text: modelData
                        size: Theme.hugeSize
                        bold: true
                        color: [Theme.berry, Theme.darkSky, Theme.darkLeaf][index]
                    }
                }
            }
        }
    }
    component Butterfly: Picture {
        width: 110
        height: width
        source: "Tracing/butterfly"
    }

    objectName: "MainMenu"
    scenery: "meadow"
    hasWayBack: false

    Butterfly { objectName: "Wanderer" }
    Butterfly { objectName: "Butterfly"; rotation: 20 }
    Item {
        anchors { centerIn: parent; horizontalCenterOffset: portrait ? 0 : -540; verticalCenterOffset: portrait ? -270 : 0 }
        width: 720
        height: 800

        Picture { objectName: "Rays"; anchors.centerIn: mascot; width: parent.width; height: width; source: "Home/rays" }
        Item { id: mascot; objectName: "MascotPlace"; anchors { fill: parent; topMargin: bubble.height + Theme.gap } }
        SpeechBubble {
            id: bubble
            width: parent.width
            height: 200
            // White would melt into the clouds behind it.
            color: Theme.cream

            Title { objectName: "Heading"; anchors.fill: parent; size: Theme.headingSize; bestFit: true }
        }
    }
    Row {
        anchors { centerIn: parent; horizontalCenterOffset: portrait ? 0 : 400; verticalCenterOffset: portrait ? 470 : 110 }
        spacing: Theme.margin

        Item { objectName: "LeftAnchor"; width: letters.width; height: letters.height }
        Item { objectName: "RightAnchor"; width: letters.width; height: letters.height }
    }
    AlbumButton { id: letters; objectName: "LettersButton"; text: "ABC"; tone: "coral" }
    AlbumButton { objectName: "NumbersButton"; text: "123"; tone: "grape" }
}
