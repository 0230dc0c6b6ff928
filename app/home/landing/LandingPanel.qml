import QtQuick
import Kit

// The kids' page: who is playing, the two big buttons, and the mascot between its levers. The lists, the video player
// and the tutorial are laid over it.
Item {
    id: landing

    readonly property real groundLine: height - (Theme.portrait ? 170 : 110)
    readonly property real leverDistance: Theme.portrait ? 385 : 380
    // A lever at rest stands still, and is drawn as one picture with the scenery; one in use is drawn on its own, over
    // the mascot or under it, and in front of its list's background.
    // The software renderer draws only what changed, and shows no such picture.
    readonly property bool leversAtRest: Theme.drawsItemsIntoTextures && !leverInUse.visible
                                         && !videoBg.visible && !gameBg.visible
    // What stands still in front of the mascot, the resting levers and the child's name, is drawn with the scenery.
    // In a wide window the mascot and its shadow reach over it, and there it is drawn over the mascot on its own,
    // but during the tour.
    readonly property bool frontWithTheScenery: Theme.portrait || veilsTour
    // The tour that C++ lays over the panel, and hands to it once. The panel reads whether it shows and its hole, and
    // C++ tells the tour where the mascot stands; neither changes anything of the other.
    property TutorialManager tour
    // The tour's close button takes the corner of the child's name.
    readonly property bool tutoring: tour !== null && tour.visible
    // Where a still picture is drawn, the tour's veil is drawn into it, and over the picture only pictures can wear
    // it: then what stands in front of the mascot is drawn with the scenery, under the veil, in a wide window too.
    readonly property bool veilsTour: tutoring && Theme.drawsItemsIntoTextures
    readonly property rect tourHole: tour ? tour.hole : Qt.rect(0, 0, 0, 0)

    // Who is signed in; C++ sets it.
    property string account

    // The holder's shadow reaches below the lever.
    component LeverPicture: PictureInPlace { margin: Theme.gap }

    // Where the child's name stands; the place takes the size of the name. The name is made in the one place or the
    // other, so that each draws it as itself, pixel for pixel.
    component NamePlace: Loader {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.portrait ? Theme.gap : Theme.smallGap }

        sourceComponent: Rectangle {
            objectName: "LoggedInPill"
            visible: landing.account !== ""
            width: account.width + 2 * Theme.gap
            height: Theme.margin - Theme.line
            radius: height / 2
            color: Theme.cream

            Label {
                id: account
                objectName: "LoggedInText"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, Theme.columnWidth)
                size: Theme.smallSize - 4
                color: Theme.softInk
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                text: landing.account
            }
        }
    }

    anchors.fill: parent

    // All of the page is in view, but it gives a little when it is pulled.
    Flickable {
        id: kidsScroll
        objectName: "KidsScroll"
        anchors.fill: parent
        contentWidth: width + (Theme.portrait ? 0 : Theme.gap)
        contentHeight: height + (Theme.portrait ? Theme.gap : 0)
        flickableDirection: Theme.portrait ? Flickable.VerticalFlick : Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        Item {
            id: content
            objectName: "HomegameScreenContent"
            width: landing.width
            height: landing.height
            visible: !lists.covering

            // What stands still is drawn once into one opaque picture the size of the window, and drawn again only
            // when something in it changes: a press, a text, the window's size. Every pixel of a frame is filled
            // anew, and under a software renderer that is most of a frame's cost. The scenery keeps its place
            // while the page is pulled.
            StillLayer {
                id: still
                x: kidsScroll.contentX
                y: kidsScroll.contentY

                Picture { anchors.fill: parent; source: "Backgrounds/rainbow"; fill: Picture.Crop; focalPoint: Qt.point(0.5, 0.15) }
                Item {
                    x: -still.x
                    y: -still.y
                    width: landing.width
                    height: landing.height

                    Row {
                        id: buttons
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: Theme.portrait ? 290 + (landing.height - Theme.longSide) / 3 : 212
                        spacing: Theme.portrait ? Theme.margin - Theme.smallGap : 1000

                        HomeButton {
                            id: learning
                            objectName: "LearningButton"
                            tone: "sun"
                            glyph: "book"
                            text: Texts.get("Home_HomeScreen_Learn")
                        }
                        HomeButton {
                            id: play
                            objectName: "PlayButton"
                            tone: "leaf"
                            glyph: "play"
                            text: Texts.get("Generic_Generic_KEY_PLAY")

                            Rectangle { anchors { fill: game; margins: -Theme.depth * 0.7 } radius: width * 0.25; color: Theme.white }
                            Picture { id: game; objectName: "CurrentGame"; anchors { fill: parent; margins: Theme.gap * 0.75 } source: "Art/app-icon" }
                        }
                    }
                    // What stands still over the mascot is drawn here while nothing passes under it.
                    Item {
                        id: stillFront
                        anchors.fill: parent

                        // A lever keeps its place over the mascot, which it takes the taps from where they overlap,
                        // and while it rests it is drawn here instead, or over the mascot in a wide window. The
                        // tutorial takes the mascot away.
                        LeverPicture { source: videoLever; active: landing.leversAtRest && landing.frontWithTheScenery }
                        LeverPicture { source: gameLever; active: landing.leversAtRest && landing.frontWithTheScenery }
                        NamePlace { active: landing.frontWithTheScenery }
                    }
                }
                TopPanel { showsPlayer: !landing.tutoring }
            }

            // What moves by itself lies over the still picture, each piece where its button puts it.
            Item {
                objectName: "ParticlesHolder"
                anchors { fill: mascot; margins: -2 * Theme.margin; bottomMargin: Theme.margin }
            }
            Item {
                x: buttons.x + learning.x + learning.frame.x
                y: buttons.y + learning.y + learning.sink + learning.frame.y
                width: learning.frame.width
                height: learning.frame.height

                Picture { objectName: "Rays"; anchors { fill: parent; margins: -Theme.gap } source: "Home/rays" }
                Picture { anchors.fill: parent; source: "Home/learning" }
            }
            Item {
                x: buttons.x + play.x + play.frame.x
                y: buttons.y + play.y + play.sink + play.frame.y
                width: play.frame.width
                height: play.frame.height

                Picture { objectName: "Twinkle"; x: parent.width - width * 0.7; y: -Theme.depth; width: Theme.iconSize + Theme.gap; height: width; source: "Art/star" }
            }
            Item {
                id: mascot
                objectName: "MascotOldPos"
                anchors.horizontalCenter: parent.horizontalCenter
                y: landing.groundLine - height * 0.955
                // It leans in front of the lever that it works; otherwise the levers take the taps where they overlap.
                z: leverInUse.visible ? 0.5 : 0
                width: Theme.portrait ? 680 : 700
                height: width
            }

            NamePlace { active: !landing.frontWithTheScenery }

            // A lever that was used leaves in front of its list's background; the other stays behind that.
            Page { id: gameBg; objectName: "GameBg"; z: 1; scenery: "meadow"; visible: false }
            Page { id: videoBg; objectName: "VideoBg"; z: 1; scenery: "sunset"; visible: false }
            Lever {
                id: videoLever
                name: "Video"
                x: landing.width / 2 - landing.leverDistance - width / 2
                y: landing.groundLine - height
                z: videoBg.visible ? 2 : 0
                tone: "coral"
                picture: "Home/videos"
                text: Texts.get("Home_HomeScreen_Videos")
            }
            Lever {
                id: gameLever
                name: "Game"
                x: landing.width / 2 + landing.leverDistance - width / 2
                y: landing.groundLine - height
                z: gameBg.visible ? 2 : 0
                tone: "sky"
                picture: "Home/games"
                text: Texts.get("Home_HomeScreen_Games")
            }
            LeverPicture { source: videoLever; active: landing.leversAtRest && !landing.frontWithTheScenery }
            LeverPicture { source: gameLever; active: landing.leversAtRest && !landing.frontWithTheScenery }

            // The tour's veil, last, so that it lies over all of the page but the tour itself.
            Veil { objectName: "TourVeil"; shown: landing.tutoring; hole: landing.tourHole; still: still }
        }
    }

    Item {
        id: lists

        readonly property bool covering: [games, videos].some(list => list.visible && list.opacity === 1)

        anchors.fill: parent

        ListPage { id: games; objectName: "GamesList"; scenery: "meadow"; title: Texts.get("Game_GameScreen_Title") }
        ListPage {
            id: videos
            objectName: "VideosList"
            scenery: "sunset"
            title: Texts.get("Home_HomeScreen_Videos")

            Title { objectName: "EmptyNotice"; anchors.centerIn: parent; width: Theme.columnWidth; size: Theme.headingSize; text: Texts.get("Video_VideoScreen_Empty") }
        }
    }
    Blocker { id: leverInUse; objectName: "RayCastResistant"; visible: false }
}
