import QtQuick
import Kit

// What shows from the first picture until onboarding or the main menu covers it.
Page {
    objectName: "BrenzoOnBoardingScreen"
    scenery: ""
    color: Theme.pale(Theme.sky)

    Picture {
        anchors.centerIn: parent
        width: Theme.shortSide * 0.72
        source: "Art/logo"
    }
}
