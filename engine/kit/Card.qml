import QtQuick

// A rounded surface that stands a little above the page.
Rectangle {
    color: Theme.white
    radius: Theme.radius

    Rectangle {
        z: -1
        y: Theme.depth
        width: parent.width
        height: parent.height
        radius: parent.radius
        color: Theme.shadow
    }
}
