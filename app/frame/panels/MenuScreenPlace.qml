import QtQuick

// Where one screen lies, whether it has been made yet or not.
Item {
    anchors.fill: parent
}
