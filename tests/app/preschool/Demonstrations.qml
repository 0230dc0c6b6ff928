import QtQuick
import Kit

Item {
    Label { objectName: "Word" }
    Picture { objectName: "Letter"; width: Theme.iconSize; height: width }
}
