import QtQuick

Item {
    objectName: "Box"
    width: 300
    height: 250
}
