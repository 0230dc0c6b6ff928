import QtQuick
import Kit

Item {
    objectName: "ParentalControl"
    anchors.fill: parent

    // The brighter slider with the star is the decoy: it is the one that a child who cannot read goes for.
    component GateSlider: Slider {
        width: parent.width
        handleOnly: true
        trackHeight: height * 0.6

        Icon {
            x: parent.width - (parent.height + width) / 2
            anchors.verticalCenter: parent.verticalCenter
            visible: parent.position < 0.8
            glyph: "next"
            tint: Theme.softInk
        }
    }

    // Covers the moment between the panel's going and the screen that it has opened.
    Blocker { objectName: "HandOver"; visible: false }
    Dialog {
        id: panel

        // "", "passed" or "failed".
        property string outcome

        objectName: "ParentCheckPanel"
        visible: false
        glyph: outcome === "passed" ? "unlock" : outcome === "failed" ? "close" : "lock"
        tone: outcome === "passed" ? "leaf" : outcome === "failed" ? "berry" : "grape"

        Title { width: parent.width; size: Theme.headingSize; text: Texts.get("Account_Gate_Header") }
        EvenLabel {
            objectName: "Instruction"
            width: parent.width
            text: Texts.get(panel.outcome === "passed" ? "Account_Gate_Passed"
                          : panel.outcome === "failed" ? "Account_Gate_Failed" : "Account_Gate_Instruction")
        }
        GateSlider { objectName: "SliderFake"; tone: "sun"; glyph: "star"; Accessible.name: Texts.get("Account_Gate_Star") }
        GateSlider { objectName: "Slider"; tone: "sky"; glyph: "key"; Accessible.name: Texts.get("Account_Gate_Key") }
        Button {
            objectName: "BackButton"
            anchors.horizontalCenter: parent.horizontalCenter
            compact: true
            tone: "plain"
            glyph: "back"
            text: Texts.get("Account_Generic_Back")
        }
    }
}
