import QtQuick
import Kit
import "../../rewards"

// An input's controls over its confirm button, whose place Next takes after a wrong answer.
Item {
    default property alias controls: column.data
    property alias confirmName: confirm.objectName

    visible: false
    width: parent.width
    height: confirm.y + confirm.height

    Column { id: column; width: parent.width; spacing: Theme.gap }
    GoButton {
        id: confirm
        objectName: "ConfirmButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: column.height + Theme.gap
        glyph: "tick"
        text: "Check"
    }
    GoButton { objectName: "NextButton"; anchors.fill: confirm; tone: "sky"; glyph: "next"; text: "Next" }
}
