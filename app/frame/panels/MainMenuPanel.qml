import QtQuick

// Holds the screens of a signed-in family, so that they come and go together.
Item {
    objectName: "MainMenuPanel"
    anchors.fill: parent
}
