import QtQuick
import Kit
import ".."

Page {
    objectName: "StatisticsPanel"
    visible: false

    TopBar { id: bar; title: Texts.get("Parents_Statistics_Title") }

    CardStrip {
        id: cards
        objectName: "StatisticsScroll"
        anchors { fill: parent; topMargin: bar.height }

        SectionCard {
            strip: cards

            ChildStrip { width: parent.width; height: Theme.portrait ? avatarSize : 320; avatarSize: 200 }
            Button { objectName: "EditChildButton"; width: parent.width; compact: true; tone: "plain"; glyph: "edit"; text: Texts.get("Parents_Screen_EditPlayer") }

            Row {
                width: parent.width
                spacing: Theme.smallGap

                Segment { objectName: "WeeklyToggle"; checked: true; text: Texts.get("Parents_Statistics_Weekly") }
                Segment { objectName: "MonthlyToggle"; text: Texts.get("Parents_Statistics_Monthly") }
                Segment { objectName: "QuarterlyToggle"; text: Texts.get("Parents_Statistics_Quarterly") }
            }

            Row {
                width: parent.width
                spacing: Theme.smallGap

                Segment { objectName: "StrongToggle"; checked: true; text: Texts.get("Parents_Statistics_Strong") }
                Segment { objectName: "GoodToggle"; text: Texts.get("Parents_Statistics_Good") }
                Segment { objectName: "WeakToggle"; text: Texts.get("Parents_Statistics_Weak") }
            }
        }

        StatisticsView { strip: cards }
    }
}
