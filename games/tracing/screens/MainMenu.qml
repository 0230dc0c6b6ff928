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
    // The butterflies fly behind what stands still, each piece of which is drawn once into a picture of its own and
    // that into the still picture: where their boxes cross a piece, its picture is shown once more over them, cut to
    // whole pixels as the still picture is. Over the part of a piece that something always turns behind, it always
    // shows, and the still picture leaves that part out.
    component Cover: Item {
        // In the still picture, in a parent whose corner is the menu's.
        required property DrawnOnce piece
        property list<Item> butterflies
        // In the menu, the height from which it always shows.
        property real alwaysFrom: Infinity
        readonly property real pixelsPerUnit: Theme.pixelsPerUnit
        // On a whole pixel, where the still picture stops drawing the piece.
        readonly property real alwaysFromPixel: Math.floor(alwaysFrom * pixelsPerUnit) / pixelsPerUnit
        readonly property rect area: piece.drawingArea
        // The part of the piece's picture that it shows, in the menu.
        readonly property rect crossed: {
            let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity
            if (alwaysFrom < area.y + area.height) {
                left = area.x
                top = Math.max(area.y, alwaysFromPixel)
                right = area.x + area.width
                bottom = area.y + area.height
            }
            for (let i = 0; i < butterflies.length; ++i) {
                const butterfly = butterflies[i]
                // However it is turned, a butterfly reaches no farther beyond its box than its diagonal does.
                const reach = (Math.hypot(butterfly.width, butterfly.height) - Math.min(butterfly.width, butterfly.height)) / 2
                const fromX = Math.max(area.x, butterfly.x - reach)
                const fromY = Math.max(area.y, butterfly.y - reach)
                const toX = Math.min(area.x + area.width, butterfly.x + butterfly.width + reach)
                const toY = Math.min(area.y + area.height, butterfly.y + butterfly.height + reach)
                if (fromX >= toX || fromY >= toY) continue
                left = Math.min(left, fromX)
                top = Math.min(top, fromY)
                right = Math.max(right, toX)
                bottom = Math.max(bottom, toY)
            }
            if (left >= right) return Qt.rect(0, 0, 0, 0)
            left = Math.floor(left * pixelsPerUnit) / pixelsPerUnit
            top = Math.floor(top * pixelsPerUnit) / pixelsPerUnit
            return Qt.rect(left, top, Math.ceil(right * pixelsPerUnit) / pixelsPerUnit - left,
                           Math.ceil(bottom * pixelsPerUnit) / pixelsPerUnit - top)
        }

        x: crossed.x
        y: crossed.y
        width: crossed.width
        height: crossed.height
        visible: piece.shows && width > 0
        clip: true

        ShaderEffect {
            readonly property Item source: piece.drawing

            x: area.x - parent.x
            y: area.y - parent.y
            width: area.width
            height: area.height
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
    // the butterflies, the rays and the mascot move over it. What the mascot says and the albums are each drawn into
    // a picture of their own first, for their covers to show again.
    StillLayer {
        Picture { id: meadow; anchors.fill: parent; source: "Backgrounds/meadow"; fill: Picture.Crop; focalPoint: Qt.point(0.5, 0.15) }
        // The part below the top of the rays is left to the cover.
        Item {
            z: 1
            width: parent.width
            height: bubbleCover.alwaysFromPixel
            clip: Theme.drawsItemsIntoTextures

            DrawnOnce {
                id: bubblePicture
                x: corner.x
                y: corner.y
                width: corner.width
                height: bubble.height
                margin: bubble.reach

                SpeechBubble {
                    id: bubble
                    width: parent.width
                    height: 200
                    // White would melt into the clouds behind it.
                    color: Theme.cream

                    Title { objectName: "Heading"; anchors.fill: parent; size: Theme.headingSize; bestFit: true }
                }
            }
        }
        DrawnOnce {
            id: albumsPicture
            z: 1
            anchors { centerIn: parent; horizontalCenterOffset: portrait ? 0 : 400; verticalCenterOffset: portrait ? 470 : 110 }
            width: albums.width
            height: albums.height
            // A tap squashes an album beyond its place.
            margin: Theme.gap

            Row {
                id: albums
                spacing: Theme.margin

                Item { objectName: "LeftAnchor"; width: letters.width; height: letters.height }
                Item { objectName: "RightAnchor"; width: letters.width; height: letters.height }
            }
        }
    }

    // What moves. The software renderer draws no still picture, and draws it in the scenery's place, over the meadow and
    // behind what stands still.
    Item {
        parent: menu.flightPlace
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
    Cover { piece: albumsPicture; butterflies: [wanderer, flutter] }
    // The rays turn behind the bubble's lower part.
    Cover { id: bubbleCover; piece: bubblePicture; butterflies: [wanderer, flutter]; alwaysFrom: corner.y + rays.y }
    AlbumButton { id: letters; objectName: "LettersButton"; text: "ABC"; tone: "coral" }
    AlbumButton { objectName: "NumbersButton"; text: "123"; tone: "grape" }
}
