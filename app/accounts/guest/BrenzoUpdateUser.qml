import QtQuick
import Kit
import "../forms"

Item {
    anchors.fill: parent

    FormPage {
        objectName: "UpdateUserPanel"
        heading: Texts.get("Account_Guest_Header")
        lead: Texts.get("Account_Guest_Body")
        firstField: email

        MarkedField { id: email; objectName: "EmailField" }
        MarkedField { objectName: "PasswordField"; secret: true }
        SubmitButton { objectName: "RegisterButton"; text: Texts.get("Account_Guest_Button") }
        LinkButton { objectName: "BenefitsButton"; width: parent.width; text: Texts.get("Account_Create_Why") }
    }
}
