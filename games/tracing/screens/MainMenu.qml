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
    // The butterflies pass behind what stands still, each piece of which is drawn once into a picture of its own and
    // that into the still picture. Where their boxes cross a piece's picture, down to `downTo`, it is shown once more
    // over them.
    component Crossing: ShownAgain {
        property list<Item> butterflies
        // In the menu, on a whole pixel.
        property real downTo: Infinity

        part: {
            const area = picture.drawingArea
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
            return left < right ? Qt.rect(left, top, right - left, bottom - top) : Qt.rect(0, 0, 0, 0)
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
    // The rays turn behind the lower part of what the mascot says: the still picture draws it only above their top,
    // and their cover below, which rounds that top down to a whole pixel.
    readonly property real raysTop: raysCover.y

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
    Crossing { picture: albumsPicture; butterflies: [wanderer, flutter] }
    Crossing { picture: bubblePicture; butterflies: [wanderer, flutter]; downTo: raysTop }
    ShownAgain {
        id: raysCover
        readonly property rect area: bubblePicture.drawingArea
        readonly property real raysFrom: corner.y + rays.y

        picture: bubblePicture
        part: Qt.rect(area.x, raysFrom, area.width, area.y + area.height - raysFrom)
    }
    AlbumButton { id: letters; objectName: "LettersButton"; text: "ABC"; tone: "coral" }
    AlbumButton { objectName: "NumbersButton"; text: "123"; tone: "grape" }
}
