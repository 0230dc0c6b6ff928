import QtQuick
import Kit
import "../forms"

ScaledCanvas {
    id: canvas

    objectName: "Onboarding"
    visible: false

    Page {
        objectName: "GetStarted"
        visible: false
        // Its still layer draws the scenery with what stands still on it, and covers the page.
        scenery: ""
        color: "transparent"
        hidesBelow: true

        // Each frame fills every pixel anew: what stands still is drawn once into one opaque picture, and the strip of
        // cards drifts over it.
        StillLayer {
            Picture { anchors.fill: parent; source: "Backgrounds/meadow"; fill: Picture.Crop; focalPoint: Qt.point(0.5, 0.15) }
            Picture {
                id: logo
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.portrait ? 2 * Theme.margin : Theme.smallGap }
                height: Theme.childControl * (Theme.portrait ? 1.4 : 0.9)
                width: height * 3
                source: "Art/logo"
            }
            Title {
                id: slogan
                anchors { top: logo.bottom; horizontalCenter: parent.horizontalCenter }
                size: Theme.headingSize
                text: Texts.get("Onboarding_Pages_StartHeader")
            }
            Grid {
                id: actions
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.portrait ? 2 * Theme.margin : Theme.gap }
                columns: Theme.portrait ? 1 : 2
                spacing: Theme.gap
                verticalItemAlignment: Grid.AlignVCenter

                Button { id: start; objectName: "ContinueButton"; width: Theme.columnWidth * 0.85; tone: "grape"; text: Texts.get("Onboarding_Pages_StartButton") }
                Button { objectName: "LoginLink"; width: start.width; compact: true; tone: "white" }
            }
        }
        ScrollArea {
            id: storyArea
            objectName: "ScrollView"
            y: slogan.y + slogan.height
            width: parent.width
            // The strip's bar runs just above the buttons, and keeps a gap from them as from the cards.
            height: actions.y - y - Theme.smallGap
            contentWidth: stories.width

            // Each card is drawn once into a picture of its own, which the strip moves; C++ fills it.
            Row {
                id: stories
                objectName: "Cards"
                // Centres the cards themselves above the bar; their shadows hang below.
                y: (parent.height - storyArea.barRoom - height + Theme.depth) / 2
                leftPadding: 2 * Theme.margin
                rightPadding: leftPadding
                spacing: Theme.margin
            }
        }
    }
    StepPage {
        objectName: "PickGrade"
        topic: "Grade"

        CardGrid { columns: 2 }
    }
    StepPage {
        objectName: "Interest"
        topic: "Interest"
        hasPicture: false

        CardGrid { columns: Theme.portrait ? 3 : 5 }
    }
    StepPage {
        objectName: "Subjects"
        topic: "Subject"

        CardGrid { columns: 1 }
    }
    StepPage {
        objectName: "SignUpEmail"
        topic: "Email"
        errorKey: "Onboarding_Pages_EmailEmptyError"
        continueKey: "Onboarding_Pages_EmailButton"
        onVisibleChanged: if (visible) email.forceActiveFocus()

        Column {
            anchors.centerIn: parent
            width: Theme.columnWidth
            spacing: Theme.gap

            MarkedField { id: email; objectName: "EmailField" }
            TermsToggle {}
            LinkButton { objectName: "LoginLink"; width: parent.width }
        }
        StepError { objectName: "FormatError"; text: Texts.get("Onboarding_Pages_EmailFormatError") }
        StepError { objectName: "TermsError"; text: Texts.get("Onboarding_Pages_EmailTermsError") }
    }
    TopBar {
        objectName: "TopBanner"
        visible: false

        ProgressBar {
            objectName: "TopBarFill"
            anchors.centerIn: parent
            width: Math.min(Theme.columnWidth, parent.width - 2 * parent.height)
            color: Theme.darkSand
            tone: "grape"
        }
    }
}
