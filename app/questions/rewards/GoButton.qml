import QtQuick
import Kit

// The wide button that leads on. It shows only its `glyph`, for children who cannot read yet.
Button {
    implicitWidth: 3 * Theme.childControl
    showsText: false
    iconSize: height * 0.52
}
