import QtQuick
import Kit

Toggle {
    objectName: "TermsToggle"
    width: parent.width
    text: Texts.get("Account_Generic_AcceptTerms")

    ErrorMark { anchors { right: parent.right; verticalCenter: parent.verticalCenter } visible: parent.invalid }
}
