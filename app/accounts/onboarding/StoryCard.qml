import QtQuick
import Kit

// Drawn once into a picture of its own, which the strip moves with the others: a picture of the whole strip would grow
// with the number of cards past what a graphics card holds. It reaches down to the card's shadow.
Item {
    id: story

    property alias text: caption.text

    width: face.width
    height: face.height

    Item {
        id: face
        width: card.width
        height: card.height + Theme.depth

        Card {
            id: card

            width: Theme.columnWidth * 0.85
            height: Theme.columnWidth * (Theme.portrait ? 0.95 : 0.58)

            Picture {
                objectName: "Image"
                anchors { top: parent.top; left: parent.left; right: parent.right; bottom: caption.top; margins: Theme.gap; bottomMargin: 0 }
                source: "Art/gift"
            }
            Title {
                id: caption
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                height: parent.height * 0.22
                size: Theme.portrait ? Theme.headingSize : Theme.bodySize
                bestFit: true
            }
        }
    }
    PictureInPlace {
        source: face
    }
}
