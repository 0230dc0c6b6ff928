import QtQuick
import Kit

Icon {
    objectName: "ErrorImage"
    glyph: "warning"
    size: Theme.headingSize
    tint: Theme.berry
}
