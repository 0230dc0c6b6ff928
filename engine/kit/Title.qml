import QtQuick

Label {
    size: Theme.titleSize
    bold: true
}
