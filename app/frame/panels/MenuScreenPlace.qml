import QtQuick

// Where one screen of the main menu lies, whether it has been made yet or not.
Item {
    anchors.fill: parent
}
