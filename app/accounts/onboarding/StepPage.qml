import QtQuick
import Kit
import "../forms"

// A question of the onboarding: its picture and words, above its choices or, in landscape, beside them.
Page {
    id: page

    default property alias content: body.data
    property string topic
    property string errorKey: "Onboarding_Pages_" + topic + "Error"
    property string continueKey: "Account_Generic_Continue"
    property bool hasPicture: true
    readonly property bool sideBySide: !Theme.portrait && hasPicture
    readonly property real bannerHeight: Theme.control + 2 * Theme.gap

    visible: false
    // Its scenery covers it and the screens below it.
    color: "transparent"
    hidesBelow: true

    Column {
        id: intro
        x: page.sideBySide ? page.width / 2 - width - Theme.margin - Theme.gap : (page.width - width) / 2
        y: page.sideBySide ? (page.height - height + page.bannerHeight) / 2 - Theme.gap : page.bannerHeight - (Theme.portrait ? 0 : Theme.gap)
        // Beside the choices, wide enough that a heading of the usual length takes one line.
        width: Theme.columnWidth * (page.sideBySide ? 0.88 : 1)
        spacing: Theme.smallGap

        Picture { objectName: "PagePicture"; width: parent.width; height: Theme.columnWidth * 0.5; visible: page.hasPicture; source: "Mascots/owl/still" }
        Title { objectName: "Heading"; width: parent.width; size: Theme.headingSize; text: Texts.get("Onboarding_Pages_" + page.topic + "Header") }
        Label { width: parent.width; color: Theme.softInk; text: Texts.get("Onboarding_Pages_" + page.topic + "Body") }
    }
    Item {
        id: body
        x: page.sideBySide ? page.width / 2 - Theme.margin : (page.width - width) / 2
        y: page.sideBySide ? page.bannerHeight - Theme.gap : intro.y + intro.height + Theme.smallGap
        width: (Theme.portrait || page.sideBySide ? Theme.columnWidth : Theme.longSide * 0.8) + 2 * Theme.gap
        height: next.y - y - Theme.smallGap

        StepError { objectName: "Error"; text: Texts.get(page.errorKey) }
    }
    SubmitButton {
        id: next
        objectName: "ContinueButton"
        anchors { horizontalCenter: body.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.portrait ? 1.5 * Theme.margin : Theme.gap }
        width: Theme.columnWidth
        text: Texts.get(page.continueKey)
    }
}
