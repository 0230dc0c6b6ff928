import QtQuick
import Kit
import "../forms"

// The canvas is clear until one of its screens is shown, so that the onboarding below stays usable.
Item {
    objectName: "Registration"
    anchors.fill: parent

    Page {
        objectName: "InitialScreen"
        visible: false
        scenery: "meadow"

        Column {
            anchors.centerIn: parent
            width: Theme.columnWidth * 0.8
            spacing: Theme.gap

            Picture { width: parent.width; source: "Art/logo" }
            Title { width: parent.width; size: Theme.headingSize; text: Texts.get("Account_Start_Header") }
            SubmitButton { objectName: "ParentButton"; text: Texts.get("Account_Start_Parent") }
            SubmitButton { objectName: "AccountButton"; tone: "white"; text: Texts.get("Account_Start_Account") }
        }
    }
    FormPage {
        objectName: "SigninScreen"
        heading: Texts.get("Account_SignIn_Header")
        lead: Texts.get("Account_SignIn_Body")
        firstField: signInEmail

        MarkedField { id: signInEmail; objectName: "EmailField" }
        MarkedField { objectName: "PasswordField"; secret: true }
        SubmitButton { objectName: "LoginButton"; text: Texts.get("Account_SignIn_LogIn") }
        SubmitButton { objectName: "CodeButton"; tone: "plain"; glyph: "mail"; text: Texts.get("Account_SignIn_WithCode") }
        Column {
            width: parent.width

            LinkButton { objectName: "ForgotPasswordButton"; width: parent.width; text: Texts.get("Account_SignIn_Forgot") }
            LinkButton { objectName: "NewAccountButton"; width: parent.width; text: Texts.get("Account_SignIn_Create") }
        }
    }
    FormPage {
        objectName: "CreateAccountScreen"
        heading: Texts.get("Account_Create_Header")
        lead: Texts.get("Account_Create_Body")
        mascot: "fox"
        firstField: newEmail

        MarkedField { id: newEmail; objectName: "EmailField" }
        MarkedField { objectName: "PasswordField"; secret: true; placeholderText: Texts.get("Account_Create_Password") }
        TermsToggle {}
        SubmitButton { objectName: "CreateAccountButton"; text: Texts.get("Account_Create_Button") }
        LinkButton { objectName: "BenefitsButton"; width: parent.width; text: Texts.get("Account_Create_Why") }
    }
    FormPage {
        objectName: "ForgotPasswordPanel"
        heading: Texts.get("Account_Forgot_Header")
        lead: Texts.get("Account_Forgot_Body")
        mascot: "dino"
        firstField: resetEmail

        MarkedField { id: resetEmail; objectName: "EmailField" }
        SubmitButton { objectName: "SendButton"; text: Texts.get("Account_Forgot_Button") }
    }
    FormPage {
        objectName: "CodeEmailScreen"
        heading: Texts.get("Account_Code_Header")
        lead: Texts.get("Account_Code_Body")
        mascot: "fox"
        firstField: codeEmail

        MarkedField { id: codeEmail; objectName: "EmailField" }
        SubmitButton { objectName: "ContinueButton"; text: Texts.get("Account_Code_Send") }
    }
    FormPage {
        objectName: "CodeScreen"
        heading: Texts.get("Account_Code_EnterHeader")
        leadName: "SentText"
        mascot: "fox"
        firstField: code

        MarkedField { id: code; objectName: "CodeField"; glyph: "key"; inputMethodHints: Qt.ImhDigitsOnly; placeholderText: Texts.get("Account_Code_Placeholder") }
        SubmitButton { objectName: "ContinueButton"; text: Texts.get("Account_SignIn_LogIn") }
        SubmitButton { objectName: "ResendButton"; tone: "plain"; glyph: "replay"; text: Texts.get("Account_Code_Resend") }
    }
}
