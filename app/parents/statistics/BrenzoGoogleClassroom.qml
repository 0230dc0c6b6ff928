import QtQuick
import Kit

Dialog {
    objectName: "ClassRoomPanel"
    visible: false
    glyph: "book"
    tone: "teal"

    Title { width: parent.width; size: Theme.headingSize; text: Texts.get("Parents_Classroom_Title") }

    Column {
        objectName: "ClassroomWaitingIndicator"
        width: parent.width
        spacing: Theme.smallGap

        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        Label { width: parent.width; color: Theme.softInk; text: Texts.get("Parents_Classroom_Waiting") }
    }

    Column { objectName: "ClassroomsContent"; width: parent.width }

    Row {
        width: parent.width
        height: students.visible ? students.height : 0
        spacing: Theme.smallGap

        Segment { id: students; objectName: "StudentsToggle"; text: Texts.get("Parents_Classroom_Students") }
        Segment { objectName: "AnnounmentToggle"; text: Texts.get("Parents_Classroom_Announcement") }
    }

    Column {
        objectName: "StudentProgressPanel"
        width: parent.width

        Spinner { objectName: "StudentWaitingIndicator"; anchors.horizontalCenter: parent.horizontalCenter }
        Label { objectName: "NoStudentsFoundText"; width: parent.width; text: Texts.get("Parents_Classroom_NoStudents") }
        Column { objectName: "StudentsContent"; width: parent.width }
    }

    Column {
        objectName: "AnnouncementPanel"
        width: parent.width
        spacing: Theme.smallGap

        Field { objectName: "AnnouncementTitleText"; width: parent.width; placeholderText: Texts.get("Parents_Classroom_Heading") }
        Field { objectName: "AnnouncementBodyText"; width: parent.width; placeholderText: Texts.get("Parents_Classroom_Message") }
        Button { objectName: "ShareToGoogleButton"; width: parent.width; compact: true; text: Texts.get("Parents_Classroom_Share") }
    }

    Column {
        objectName: "NoInternetConnectionPanel"
        width: parent.width
        visible: false

        Label { width: parent.width; color: Theme.darkBerry; text: Texts.get("Parents_Classroom_Offline") }
        LinkButton { objectName: "CloseWarningButton"; width: parent.width; text: Texts.get("Generic_Generic_KEY_OK") }
    }

    Button { objectName: "OpenGCButton"; width: parent.width; compact: true; tone: "plain"; glyph: "replay"; text: Texts.get("Parents_Classroom_Open") }
    Button { objectName: "CloseButton"; width: parent.width; compact: true; tone: "grape"; text: Texts.get("Parents_Classroom_Close") }
}
