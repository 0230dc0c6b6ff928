import QtQuick
import Kit

// A field that can be marked as missing or wrong. A `secret` one has an eye that reveals what is typed.
Field {
    id: field

    property bool secret: false

    width: parent.width
    glyph: secret ? "key" : "mail"
    placeholderText: Texts.get(secret ? "Account_Generic_Password" : "Account_Generic_Email")
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | (secret ? Qt.ImhSensitiveData : Qt.ImhEmailCharactersOnly)
    rightPadding: trailing.width + 2 * Theme.smallGap
    Component.onCompleted: concealed = secret

    Row {
        id: trailing
        anchors { right: parent.right; rightMargin: Theme.smallGap; verticalCenter: parent.verticalCenter }

        ErrorMark { anchors.verticalCenter: parent.verticalCenter; visible: field.invalid }
        Tappable {
            objectName: "EyeButton"
            width: Theme.control - Theme.smallGap
            height: width
            visible: field.secret
            focusPolicy: Qt.NoFocus
            text: Texts.get("Account_Generic_ShowPassword")

            Icon { objectName: "On"; anchors.centerIn: parent; visible: !field.concealed; glyph: "eye-on"; tint: Theme.grape }
            Icon { objectName: "Off"; anchors.centerIn: parent; visible: field.concealed; glyph: "eye-off"; tint: Theme.softInk }
        }
    }
}
