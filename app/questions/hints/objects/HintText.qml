import QtQuick
import Kit

Label {
    width: 300
    height: Theme.childControl
    size: Theme.hugeSize
    bold: true
    bestFit: true
}
