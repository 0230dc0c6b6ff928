import QtQuick

Item {
    objectName: "TumblefenManager"
    visible: false
}
