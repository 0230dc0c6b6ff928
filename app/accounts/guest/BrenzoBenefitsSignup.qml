import QtQuick
import Kit
import "../forms"

Item {
    objectName: "BenefitsOfSignup"
    anchors.fill: parent

    component Benefit: Dialog {
        id: benefit

        property int number
        property string topic
        property string art

        objectName: "ScreenShot" + number
        visible: false

        Picture { width: parent.width; height: Theme.columnWidth * (Theme.portrait ? 0.45 : 0.3); source: benefit.art }
        Title { width: parent.width; size: Theme.headingSize; text: Texts.get("Account_Benefits_" + benefit.topic + "Header") }
        Label { width: parent.width; text: Texts.get("Account_Benefits_" + benefit.topic + "Body") }
        PageDots { anchors.horizontalCenter: parent.horizontalCenter; count: 3; current: benefit.number - 1 }
        SubmitButton { objectName: "NextButton"; text: Texts.get(benefit.number < 3 ? "Account_Generic_Next" : "Account_Benefits_Done") }
        LinkButton { objectName: "CloseButton"; width: parent.width; visible: benefit.number < 3; text: Texts.get("Account_Generic_Close") }
    }

    Benefit { number: 1; topic: "Progress"; art: "Art/trophy" }
    Benefit { number: 2; topic: "Family"; art: "Brenzo/Avatars/Nookwise - Avatar D Thumb" }
    Benefit { number: 3; topic: "Games"; art: "Art/gift" }
}
