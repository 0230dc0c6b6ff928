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
    // A butterfly flies behind what the mascot says and the album buttons, which stand still in the still picture:
    // where its box crosses one of them, a picture of that, drawn once, is shown over it, cut to whole pixels as the
    // still picture is.
    component Cover: Item {
        required property Item butterfly
        property Item piece: null
        // Where the piece lies in the menu, and how far its shadow reaches beyond it.
        property point place
        property real margin: 0
        readonly property real pixelsPerUnit: Theme.pixelsPerUnit
        // A turned butterfly reaches beyond its box.
        readonly property real reach: butterfly.width * 0.2
        readonly property real fromX: pixelsOut(Math.max(place.x - margin, butterfly.x - reach), Math.floor)
        readonly property real fromY: pixelsOut(Math.max(place.y - margin, butterfly.y - reach), Math.floor)
        readonly property real toX: piece ? pixelsOut(Math.min(place.x + piece.width + margin, butterfly.x + butterfly.width + reach), Math.ceil) : 0
        readonly property real toY: piece ? pixelsOut(Math.min(place.y + piece.height + margin, butterfly.y + butterfly.height + reach), Math.ceil) : 0

        function pixelsOut(units, round) { return round(units * pixelsPerUnit) / pixelsPerUnit }

        x: fromX
        y: fromY
        width: Math.max(0, toX - fromX)
        height: Math.max(0, toY - fromY)
        // A button that is pressed or squashed looks otherwise for a moment.
        visible: Theme.drawsItemsIntoTextures && piece !== null && !piece.held && piece.scale === 1
                 && width > 0 && height > 0
        clip: true

        ShaderEffectSource {
            x: place.x - margin - parent.x
            y: place.y - margin - parent.y
            width: piece ? piece.width + 2 * margin : 0
            height: piece ? piece.height + 2 * margin : 0
            sourceItem: piece
            sourceRect: Qt.rect(-margin, -margin, width, height)
            textureSize: Qt.size(width * pixelsPerUnit, height * pixelsPerUnit)
            smooth: false
        }
    }

    id: menu

    objectName: "MainMenu"
    // The still picture below draws the scenery.
    scenery: ""
    color: "transparent"
    hasWayBack: false

    // The mascot's corner: what it says on top, and the mascot on its rays below.
    readonly property Item flightPlace: Theme.drawsItemsIntoTextures ? menu : meadow.parent
    readonly property rect corner: Qt.rect((width - 720) / 2 + (portrait ? 0 : -540), (height - 800) / 2 + (portrait ? -270 : 0), 720, 800)

    // The scenery, what the mascot says and the two album buttons stand still, and are drawn once into one picture;
    // the butterflies, the rays and the mascot move over it.
    StillLayer {
        Picture { id: meadow; anchors.fill: parent; source: "Backgrounds/meadow"; fill: Picture.Crop; focalPoint: Qt.point(0.5, 0.15) }
        // Its shadow and tail are drawn over the rays, below.
        Item {
            z: 1
            x: corner.x
            y: corner.y
            width: corner.width
            height: bubble.height
            clip: true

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
            id: albums
            z: 1
            anchors { centerIn: parent; horizontalCenterOffset: portrait ? 0 : 400; verticalCenterOffset: portrait ? 470 : 110 }
            spacing: Theme.margin

            Item { id: leftAnchor; objectName: "LeftAnchor"; width: letters.width; height: letters.height }
            Item { id: rightAnchor; objectName: "RightAnchor"; width: letters.width; height: letters.height }
        }
    }

    // The software renderer draws no still picture, and draws the butterflies in the scenery's place, over the meadow.
    Butterfly { id: wanderer; objectName: "Wanderer"; parent: menu.flightPlace }
    Butterfly { id: flutter; objectName: "Butterfly"; rotation: 20; parent: menu.flightPlace }
    Repeater {
        model: [wanderer, flutter]

        Item {
            required property Item modelData
            readonly property var albumOf: anchor => anchor.children.length > 0 ? anchor.children[0] : null

            Cover { butterfly: modelData; piece: bubble; place: Qt.point(corner.x, corner.y) }
            Cover {
                butterfly: modelData
                piece: albumOf(leftAnchor)
                place: Qt.point(albums.x + leftAnchor.x, albums.y + leftAnchor.y)
                margin: Theme.gap
            }
            Cover {
                butterfly: modelData
                piece: albumOf(rightAnchor)
                place: Qt.point(albums.x + rightAnchor.x, albums.y + rightAnchor.y)
                margin: Theme.gap
            }
        }
    }
    // The rays reach under what the mascot says, which hides them there, and so they are drawn only below.
    Item {
        id: belowBubble
        y: corner.y + bubble.height
        width: parent.width
        height: parent.height - y
        clip: true

        Item {
            x: corner.x
            y: corner.y - belowBubble.y
            width: corner.width
            height: corner.height

            Picture { objectName: "Rays"; anchors.centerIn: mascot; width: parent.width; height: width; source: "Home/rays" }
            Item { id: mascot; objectName: "MascotPlace"; anchors { fill: parent; topMargin: bubble.height + Theme.gap } }
        }
    }
    // The bubble's shadow and tail lie over the rays: those of a bubble of the same shape, of which only they show.
    Item {
        y: belowBubble.y
        width: parent.width
        height: Theme.margin
        clip: true

        SpeechBubble { x: corner.x; y: -height; width: bubble.width; height: bubble.height; color: bubble.color }
    }
    AlbumButton { id: letters; objectName: "LettersButton"; text: "ABC"; tone: "coral" }
    AlbumButton { objectName: "NumbersButton"; text: "123"; tone: "grape" }
}
