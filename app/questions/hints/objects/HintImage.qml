import QtQuick
import Kit

// A picture in a box. Once masked, the box is a window and the builder sizes and places the picture.
Item {
    property bool masked: false

    Picture { objectName: "Image"; anchors.fill: parent.masked ? undefined : parent }
}
