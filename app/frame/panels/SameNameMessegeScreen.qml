import QtQuick
import Kit

Dialog {
    objectName: "SameNameMessegeScreen"
    glyph: "person"

    Title { width: parent.width; size: Theme.headingSize; text: "That name is taken" }
    Label { width: parent.width; text: "One of your children has this name already. Use it for this child too?" }
    Row {
        spacing: Theme.gap

        Button { objectName: "NoButton"; width: yes.width; compact: true; tone: "plain"; text: Texts.get("Generic_Generic_KEY_NO") }
        Button { id: yes; objectName: "YesButton"; width: (parent.parent.width - Theme.gap) / 2; compact: true; text: Texts.get("Generic_Generic_KEY_YES") }
    }
}
