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
    // Things that move pass behind what stands still, each piece of which is drawn once into a picture of its own and
    // that into the still picture: over them, a part of that picture is shown once more in its place, cut to whole
    // pixels as the still picture is.
    component Cover: Item {
        // In the still picture, in a parent whose corner is the menu's.
        required property DrawnOnce piece
        // In the menu, on whole pixels.
        property rect part

        x: part.x
        y: part.y
        width: part.width
        height: part.height
        visible: piece.shows && width > 0 && height > 0
        clip: true

        ShaderEffect {
            readonly property Item source: piece.drawing

            x: piece.drawingArea.x - parent.x
            y: piece.drawingArea.y - parent.y
            width: piece.drawingArea.width
            height: piece.drawingArea.height
        }
    }
    // Where the butterflies' boxes cross a piece's picture, down to `downTo`.
    component Crossing: Cover {
        property list<Item> butterflies
        // In the menu, on a whole pixel.
        property real downTo: Infinity

        part: {
            const area = piece.drawingArea
            const pixelsPerUnit = piece.pixelsPerUnit
            let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity
            for (let i = 0; i < butterflies.length; ++i) {
                const butterfly = butterflies[i]
                // However it is turned, a butterfly reaches no farther beyond its box than its diagonal does.
                const reach = (Math.hypot(butterfly.width, butterfly.height) - Math.min(butterfly.width, butterfly.height)) / 2
                const fromX = Math.max(area.x, butterfly.x - reach)
                const fromY = Math.max(area.y, butterfly.y - reach)
                const toX = Math.min(area.x + area.width, butterfly.x + butterfly.width + reach)
                const toY = Math.min(area.y + area.height, downTo, butterfly.y + butterfly.height + reach)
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
    }

    id: menu

    objectName: "MainMenu"
    // The still picture below draws the scenery.
    scenery: ""
    color: "transparent"
    hasWayBack: false

    // Where what moves lies: over the still picture, or where the software renderer draws no still picture, in the
    // scenery's place, over the meadow and behind what stands still.
    readonly property Item motionPlace: Theme.drawsItemsIntoTextures ? menu : meadow.parent
    // The mascot's corner: what it says on top, and the mascot on its rays below.
    readonly property rect corner: Qt.rect((width - 720) / 2 + (portrait ? 0 : -540), (height - 800) / 2 + (portrait ? -270 : 0), 720, 800)
    // On a whole pixel. The rays turn behind the lower part of what the mascot says: the still picture draws it only
    // above their top, and a cover below.
    readonly property real raysTop: Math.floor((corner.y + rays.y) * Theme.pixelsPerUnit) / Theme.pixelsPerUnit

    // The scenery, what the mascot says and the two album buttons stand still, and are drawn once into one picture;
    // the butterflies, the rays and the mascot move over it. What the mascot says and the albums are each drawn into
    // a picture of their own first, for covers to show again.
    StillLayer {
        Picture { id: meadow; anchors.fill: parent; source: "Backgrounds/meadow"; fill: Picture.Crop; focalPoint: Qt.point(0.5, 0.15) }
        Item {
            z: 1
            width: parent.width
            height: raysTop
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

    Item {
        parent: menu.motionPlace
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
    Crossing { piece: albumsPicture; butterflies: [wanderer, flutter] }
    Crossing { piece: bubblePicture; butterflies: [wanderer, flutter]; downTo: raysTop }
    Cover {
        readonly property rect area: bubblePicture.drawingArea

        piece: bubblePicture
        part: Qt.rect(area.x, raysTop, area.width, area.y + area.height - raysTop)
    }
    AlbumButton { id: letters; objectName: "LettersButton"; text: "ABC"; tone: "coral" }
    AlbumButton { objectName: "NumbersButton"; text: "123"; tone: "grape" }
}
