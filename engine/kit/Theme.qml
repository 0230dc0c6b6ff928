pragma Singleton
import QtQuick

// Every colour, size and duration of the app's look. Sizes are design units: two to a pixel of the default window.
QtObject {
    readonly property bool portrait: kitBridge.portrait
    // The renderer draws items into textures of their own (layers, pictures drawn once); the software renderer does not.
    readonly property bool drawsItemsIntoTextures: kitBridge.drawsItemsIntoTextures
    readonly property int shortSide: 1080
    readonly property int longSide: 1920
    // Kept up to date by the stage.
    property real pixelsPerUnit: 0.5

    readonly property color ink: "#3B2A52"
    readonly property color softInk: "#6B5B80"
    readonly property color white: "#FFFFFF"
    readonly property color cream: "#FFF6E5"
    readonly property color sand: "#F3E3C3"
    readonly property color darkSand: "#D9C39A"
    readonly property color sun: "#FFC93C"
    readonly property color darkSun: "#E0A100"
    readonly property color coral: "#FF8A65"
    readonly property color darkCoral: "#D9603B"
    readonly property color leaf: "#5FCB7A"
    readonly property color darkLeaf: "#2E9650"
    readonly property color sky: "#5CC0F5"
    readonly property color darkSky: "#2A8CC7"
    readonly property color grape: "#7B54D6"
    readonly property color darkGrape: "#5A37AD"
    readonly property color berry: "#D63852"
    readonly property color darkBerry: "#A82239"
    readonly property color pink: "#FF9EC4"
    readonly property color darkPink: "#E06FA0"
    readonly property color teal: "#3CCFC0"
    readonly property color darkTeal: "#1E9F93"
    readonly property color mist: "#E6E0EC"
    readonly property color darkMist: "#C4BBD0"
    // For lines and marks that must be seen: 3:1 on white and on cream.
    readonly property color outline: "#9C8660"
    readonly property color scrim: "#B32A1C40"
    readonly property color shadow: "#263B2A52"
    readonly property color shine: "#47FFFFFF"

    // A face, its lower edge, and a text colour that has a contrast of at least 4.5:1 on the face.
    readonly property var tones: ({
        sun: { face: sun, edge: darkSun, text: ink },
        coral: { face: coral, edge: darkCoral, text: ink },
        leaf: { face: leaf, edge: darkLeaf, text: ink },
        sky: { face: sky, edge: darkSky, text: ink },
        pink: { face: pink, edge: darkPink, text: ink },
        teal: { face: teal, edge: darkTeal, text: ink },
        grape: { face: grape, edge: darkGrape, text: white },
        berry: { face: berry, edge: darkBerry, text: white },
        plain: { face: sand, edge: darkSand, text: ink },
        white: { face: white, edge: darkSand, text: ink },
        disabled: { face: mist, edge: darkMist, text: softInk }
    })

    readonly property string fontFamily: "Andika"
    readonly property int smallSize: 32
    readonly property int bodySize: 40
    readonly property int headingSize: 54
    readonly property int titleSize: 72
    readonly property int hugeSize: 128

    readonly property int smallGap: 16
    readonly property int gap: 32
    readonly property int margin: 56
    readonly property int smallRadius: 28
    readonly property int radius: 52
    readonly property int line: 5
    readonly property int depth: 14
    // The least height and width of a control for a child, and of one for a grown-up.
    readonly property int childControl: 156
    readonly property int control: 112
    readonly property int iconSize: 60
    // Of dialogs and forms.
    readonly property int columnWidth: 920

    readonly property int quick: 90
    readonly property int smooth: 240

    // A pale shade of a colour, for a surface under ink text.
    function pale(color) {
        return Qt.tint(white, Qt.alpha(color, 0.22))
    }
}
