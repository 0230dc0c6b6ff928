import QtQuick
import Kit

SeriesDialog {
    id: panel
    objectName: "EndPanel"
    tone: "sun"
    celebrates: true

    IconButton { objectName: "ContinueButton"; tone: "sky"; glyph: "replay"; text: "One more question" }
    GoButton { objectName: "YesButton"; glyph: "tick"; text: "Done" }
    // For grown-ups, so away from the child's button.
    IconButton { objectName: "MathlabButton"; parent: panel; x: panel.width - width - Theme.gap; y: Theme.gap; compact: true; glyph: "book"; text: Texts.get("Parents_Screen_ChangeTopic") }
}
