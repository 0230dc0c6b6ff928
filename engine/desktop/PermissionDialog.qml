import QtQuick
import Kit

// Stands in for the platform's own question about the storage permission.
Dialog {
    objectName: "PermissionDialog"
    glyph: "shield"
    tone: "sky"

    Title { width: parent.width; text: "Allow Brenzo to use this device's storage?"; size: Theme.headingSize }
    Button { objectName: "AllowButton"; width: parent.width; text: "Allow"; compact: true }
    Button { objectName: "DenyButton"; width: parent.width; text: "Deny"; tone: "plain"; compact: true }
    LinkButton { objectName: "NeverButton"; width: parent.width; text: "Deny and don't ask again" }
}
