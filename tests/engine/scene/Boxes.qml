import QtQuick

Item {
    width: 400
    height: 200

    Item { objectName: "A"; width: 40; height: 20; Item { objectName: "Inner" } }
    Item { objectName: "B"; x: 100; y: 100; width: 100; height: 100 }
    Item {
        objectName: "Mover"

        SequentialAnimation on x {
            PauseAnimation { duration: 3000 }
            NumberAnimation { to: 100; duration: 1000 }
        }
    }
}
