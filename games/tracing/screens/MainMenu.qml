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
    // The butterflies fly behind the album buttons, which stand still in the still picture: where their boxes cross
    // one, a picture of the album's place, drawn once, is shown over them, cut to whole pixels as the still picture is.
    component Cover: Item {
        // Where an album is laid, and where that lies in the menu. The picture is of the place, with the album as it
        // looks now, squashed by a tap too, which reaches beyond the place.
        required property Item albumPlace
        property point place
        property list<Item> butterflies
        readonly property Item album: albumPlace.children.length > 0 ? albumPlace.children[0] : null
        readonly property real margin: Theme.gap
        readonly property real pixelsPerUnit: Theme.pixelsPerUnit
        // The part of the place that the butterflies' boxes cross, in the menu.
        readonly property rect crossed: {
            let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity
            for (let i = 0; i < butterflies.length; ++i) {
                const butterfly = butterflies[i]
                // However it is turned, a butterfly reaches no farther beyond its box than its diagonal does.
                const reach = (Math.hypot(butterfly.width, butterfly.height) - Math.min(butterfly.width, butterfly.height)) / 2
                const fromX = Math.max(place.x - margin, butterfly.x - reach)
                const fromY = Math.max(place.y - margin, butterfly.y - reach)
                const toX = Math.min(place.x + albumPlace.width + margin, butterfly.x + butterfly.width + reach)
                const toY = Math.min(place.y + albumPlace.height + margin, butterfly.y + butterfly.height + reach)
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
        // A button that is held looks otherwise for a moment.
        visible: Theme.drawsItemsIntoTextures && album !== null && !album.held && width > 0
        clip: true

        DrawnOnce {
            // In the menu, and not beside the place.
            x: place.x - margin - parent.x
            y: place.y - margin - parent.y
            source: albumPlace
            margin: parent.margin
            hidesSource: false
            // Pixel for pixel.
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

    // The scenery and the two album buttons stand still, and are drawn once into one picture; the butterflies, the
    // rays and the mascot move over it.
    StillLayer {
        Picture { id: meadow; anchors.fill: parent; source: "Backgrounds/meadow"; fill: Picture.Crop; focalPoint: Qt.point(0.5, 0.15) }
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
        model: [leftAnchor, rightAnchor]

        Cover {
            required property Item modelData

            albumPlace: modelData
            place: Qt.point(albums.x + modelData.x, albums.y + modelData.y)
            butterflies: [wanderer, flutter]
        }
    }
    Item {
        x: corner.x
        y: corner.y
        width: corner.width
        height: corner.height

        Picture { objectName: "Rays"; anchors.centerIn: mascot; width: parent.width; height: width; source: "Home/rays" }
        Item { id: mascot; objectName: "MascotPlace"; anchors { fill: parent; topMargin: bubble.height + Theme.gap } }
    }
    // What the mascot says stands over the rays and the butterflies, in a picture drawn once, with room for its tail.
    DrawnOnce {
        x: corner.x
        y: corner.y
        width: corner.width
        height: bubble.height + bubble.reach

        SpeechBubble {
            id: bubble
            width: parent.width
            height: 200
            // White would melt into the clouds behind it.
            color: Theme.cream

            Title { objectName: "Heading"; anchors.fill: parent; size: Theme.headingSize; bestFit: true }
        }
    }
    AlbumButton { id: letters; objectName: "LettersButton"; text: "ABC"; tone: "coral" }
    AlbumButton { objectName: "NumbersButton"; text: "123"; tone: "grape" }
}
