import QtQuick
import QtQuick.Layouts
import Kit

Item {
    objectName: "Terms"
    anchors.fill: parent

    component Answer: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        compact: true
    }

    Rectangle {
        objectName: "TermsPanel"
        anchors.fill: parent
        visible: false
        color: Theme.scrim
        onVisibleChanged: if (visible) { forceActiveFocus(); sections.contentY = 0 }

        Blocker {}
        Card {
            objectName: "Panel"
            anchors.centerIn: parent
            width: Theme.portrait ? Theme.columnWidth : 1.5 * Theme.columnWidth
            height: Theme.portrait ? 0.8 * Theme.longSide : Theme.shortSide - 2 * Theme.margin

            ColumnLayout {
                anchors { fill: parent; margins: Theme.margin }
                spacing: Theme.gap

                Title { Layout.fillWidth: true; size: Theme.headingSize; text: Texts.get("Account_Terms_Header") }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    radius: Theme.smallRadius
                    color: Theme.cream

                    ScrollArea {
                        id: sections
                        anchors { fill: parent; topMargin: Theme.smallGap; bottomMargin: Theme.smallGap }
                        contentHeight: column.height

                        Column {
                            id: column
                            x: Theme.gap
                            width: sections.width - 2.5 * Theme.gap
                            spacing: Theme.gap

                            Repeater {
                                model: ["Use", "Account", "Data", "Content", "Leaving"]

                                Column {
                                    required property string modelData

                                    Label { text: Texts.get("Account_Terms_" + modelData + "Header"); bold: true; color: Theme.darkGrape }
                                    Label {
                                        width: column.width
                                        text: Texts.get("Account_Terms_" + modelData + "Body")
                                        size: Theme.smallSize
                                        horizontalAlignment: Text.AlignLeft
                                    }
                                }
                            }
                        }
                    }
                }
                RowLayout {
                    spacing: Theme.gap

                    Answer { objectName: "TermsNoButton"; tone: "plain"; text: Texts.get("Account_Terms_Decline") }
                    Answer { objectName: "TermsYesButton"; text: Texts.get("Account_Terms_Accept") }
                    Answer { objectName: "TermsYesOnlyButton"; text: Texts.get("Account_Terms_Accept") }
                }
            }
        }
    }
}
