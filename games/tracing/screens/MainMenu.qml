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

    id: menu

    objectName: "MainMenu"
    // The still picture below draws the scenery.
    scenery: ""
    color: "transparent"
    hasWayBack: false

    // The mascot's corner: what it says on top, and the mascot on its rays below.
    readonly property rect corner: Qt.rect((width - 720) / 2 + (portrait ? 0 : -540), (height - 800) / 2 + (portrait ? -270 : 0), 720, 800)

    // The scenery, what the mascot says and the two album buttons stand still, and are drawn once into one picture;
    // the butterflies, the rays and the mascot move over it, behind what the mascot says and the albums.
    StillLayer {
        // In a tall window the sun stands clear of the Home button, above what the mascot says.
        Picture { anchors.fill: parent; source: "Backgrounds/meadow"; fill: Picture.Crop; focalPoint: Qt.point(0.8, 0.15) }
        InFront {
            x: corner.x
            y: corner.y
            width: corner.width
            height: bubble.height
            margin: bubble.reach
            movers: [wanderer, flutter]
            turning: [rays]

            SpeechBubble {
                id: bubble
                width: parent.width
                height: 200
                // White would melt into the clouds behind it.
                color: Theme.cream

                Title { objectName: "Heading"; anchors.fill: parent; size: Theme.headingSize; bestFit: true }
            }
        }
        InFront {
            anchors { centerIn: parent; horizontalCenterOffset: portrait ? 0 : 400; verticalCenterOffset: portrait ? 470 : 110 }
            width: albums.width
            height: albums.height
            // A tap squashes an album beyond its place.
            margin: Theme.gap
            movers: [wanderer, flutter]

            Row {
                id: albums
                spacing: Theme.margin

                Item { objectName: "LeftAnchor"; width: letters.width; height: letters.height }
                Item { objectName: "RightAnchor"; width: letters.width; height: letters.height }
            }
        }
    }

    Item {
        width: menu.width
        height: menu.height

        Butterfly { id: wanderer; objectName: "Wanderer" }
        Butterfly { id: flutter; objectName: "Butterfly"; rotation: 20 }
        Item {
            x: corner.x
            y: corner.y
            width: corner.width
            height: corner.height

            Picture { id: rays; objectName: "Rays"; anchors.centerIn: mascot; width: parent.width; height: width; source: "Home/rays" }
            Item { id: mascot; objectName: "MascotPlace"; anchors { fill: parent; topMargin: bubble.height + Theme.gap } }
        }
    }
    AlbumButton { id: letters; objectName: "LettersButton"; text: "ABC"; tone: "coral" }
    AlbumButton { objectName: "NumbersButton"; text: "123"; tone: "grape" }
}
