import QtQuick
import Kit
import "../forms"

FormPage {
    objectName: "ChangePasswordScreen"
    heading: Texts.get("Account_Password_Header")
    lead: Texts.get("Account_Password_Body")
    firstField: current

    MarkedField { id: current; objectName: "CurrentPassword"; secret: true; placeholderText: Texts.get("Account_Password_Current") }
    MarkedField { objectName: "NewPassword"; secret: true; placeholderText: Texts.get("Account_Password_New") }
    MarkedField { objectName: "RepeatedPassword"; secret: true; placeholderText: Texts.get("Account_Password_Repeat") }
    SubmitButton { objectName: "SaveButton"; text: Texts.get("Account_Generic_Save") }
}
