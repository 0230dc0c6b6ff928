import QtQuick
import QtQuick.Templates as T
import Kit.Native

// One line of input. Leave room with `rightPadding` for a button placed inside it.
T.TextField {
    id: field

    property string glyph
    property bool concealed: false
    property bool invalid: false

    implicitWidth: Theme.columnWidth
    implicitHeight: Theme.control + Theme.smallGap
    leftPadding: Theme.gap + (glyph ? icon.width + Theme.gap * 0.75 : 0)
    rightPadding: Theme.gap
    verticalAlignment: TextInput.AlignVCenter
    font { family: Theme.fontFamily; pixelSize: Theme.bodySize; hintingPreference: Font.PreferNoHinting }
    color: Theme.ink
    selectionColor: Theme.grape
    selectedTextColor: Theme.white
    selectByMouse: true
    echoMode: concealed ? TextInput.Password : TextInput.Normal
    Accessible.name: placeholderText
    // As wide on screen as the border, so that it shows at every place also where a unit is half a pixel.
    cursorDelegate: CaretItem {
        color: Theme.grape
        thickness: Theme.line
        blinking: field.cursorVisible
    }
    // Out of sight it lets go of the keys, which would reach it unseen, and of its caret, which would blink unseen.
    onVisibleChanged: if (!visible && activeFocus) focus = false

    background: Rectangle {
        radius: Theme.smallRadius
        color: field.invalid ? Theme.pale(Theme.pink) : Theme.white
        border { width: Theme.line; color: field.invalid ? Theme.berry : field.activeFocus ? Theme.grape : Theme.outline }
    }

    Icon {
        id: icon
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        glyph: field.glyph
        size: Theme.headingSize
        tint: field.activeFocus ? Theme.grape : Theme.softInk
    }
    Label {
        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        visible: field.text === "" && field.preeditText === ""
        text: field.placeholderText
        size: field.font.pixelSize
        color: Theme.softInk
        horizontalAlignment: field.horizontalAlignment
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
