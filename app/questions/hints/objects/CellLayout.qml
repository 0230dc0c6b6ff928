import QtQuick

// A grid or a container. The builder sizes and places its children.
Item {
    property size cellSize

    width: 400
    height: width
}
