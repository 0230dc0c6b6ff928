import QtQuick
import Kit
import ".."

// The cards with a child's figures, for a CardStrip.
Flow {
    id: view

    required property CardStrip strip
    property bool loaded: false
    property bool hasAnswers: false

    objectName: "Statistics"
    flow: Theme.portrait ? Flow.TopToBottom : Flow.LeftToRight
    spacing: strip.cardSpacing

    component Chart: Row {
        property int bars
        // Over the bars, for their figures.
        property real headroom: Theme.portrait ? Theme.iconSize : Theme.control
        readonly property real columnWidth: width / bars
        readonly property real fullBar: 450

        width: parent.width
        height: headroom + fullBar + Theme.titleSize
    }

    component Total: Rectangle {
        property alias name: figure.objectName
        property alias caption: caption.text

        width: (parent.width - (parent.columns - 1) * parent.spacing) / parent.columns
        height: Theme.portrait ? 240 : 330
        radius: Theme.smallRadius

        Column {
            anchors.centerIn: parent
            width: parent.width - Theme.gap

            Title { id: figure; width: parent.width; height: Theme.hugeSize; size: Theme.control; bestFit: true }
            Label { id: caption; width: parent.width; size: Theme.smallSize }
        }
    }

    // Keeps an empty track in the chart while its bar is hidden.
    component Week: Item {
        property alias name: bar.objectName
        property alias caption: bar.caption
        readonly property real columnWidth: parent.columnWidth
        readonly property real fullBar: parent.fullBar

        width: columnWidth
        height: parent.height

        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.titleSize }
            width: Theme.control
            height: parent.fullBar
            radius: Theme.smallGap
            color: Theme.cream
        }
        Bar { id: bar; visible: false; color: Theme.grape }
    }

    SectionCard {
        strip: view.strip
        visible: view.loaded
        landscapeWidth: 380
        title: Texts.get("Parents_Statistics_SoFar")

        Grid {
            width: parent.width
            columns: Theme.portrait ? 2 : 1
            spacing: Theme.gap

            Total { name: "SummaryQuestions"; color: Theme.pale(Theme.sun); caption: Texts.get("Account_Statistics_KEY_QUES_ANSWERED") }
            Total { name: "SummaryPercent"; color: Theme.pale(Theme.leaf); caption: Texts.get("Parents_Statistics_Correct") }
        }
    }

    SectionCard {
        objectName: "EmptyNotice"
        strip: view.strip
        visible: !view.hasAnswers
        landscapeWidth: 520

        Picture { width: parent.width; height: Theme.portrait ? 260 : 360; source: "Mascots/owl/still" }
        Title { width: parent.width; size: Theme.headingSize; text: Texts.get(view.loaded ? "Parents_Statistics_Empty" : "Parents_Statistics_Missing") }
        Label { width: parent.width; color: Theme.softInk; text: Texts.get(view.loaded ? "Parents_Statistics_EmptyNote" : "Parents_Statistics_MissingNote") }
    }

    SectionCard {
        strip: view.strip
        visible: view.hasAnswers
        landscapeWidth: 756
        title: Texts.get("Parents_Statistics_Subjects")
        note: Texts.get("Parents_Statistics_SubjectsNote")

        Chart {
            bars: 3
            headroom: Theme.control

            Bar { objectName: "MathCount"; figureSize: Theme.smallSize; color: Theme.coral; caption: Texts.get("Parents_Subject_Math") }
            Bar { objectName: "ProgCount"; figureSize: Theme.smallSize; color: Theme.sky; caption: Texts.get("Parents_Subject_Prog") }
            Bar { objectName: "PreschoolCount"; figureSize: Theme.smallSize; color: Theme.leaf; caption: Texts.get("Parents_Subject_Preschool") }
        }
    }

    SectionCard {
        strip: view.strip
        visible: view.hasAnswers
        title: Texts.get("Parents_Statistics_Right")
        note: Texts.get("Parents_Statistics_RightNote")

        Chart {
            bars: 2

            Bar { objectName: "MathPercent"; color: Theme.coral; caption: Texts.get("Parents_Subject_Math") }
            Bar { objectName: "ProgPercent"; color: Theme.sky; caption: Texts.get("Parents_Subject_Prog") }
        }
    }

    SectionCard {
        strip: view.strip
        visible: view.hasAnswers
        landscapeWidth: Theme.columnWidth
        title: Texts.get("Parents_Statistics_Weeks")
        note: Texts.get("Parents_Statistics_WeeksNote")

        Chart {
            bars: 4

            Week { name: "Week0"; caption: Texts.get("Parents_Statistics_ThreeWeeksAgo") }
            Week { name: "Week1"; caption: Texts.get("Parents_Statistics_TwoWeeksAgo") }
            Week { name: "Week2"; caption: Texts.get("Parents_Statistics_LastWeek") }
            Week { name: "Week3"; caption: Texts.get("Parents_Statistics_ThisWeek") }
        }
    }
}
