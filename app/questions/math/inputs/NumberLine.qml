import QtQuick
import Kit

AnswerPanel {
    id: bar

    property bool locked: false

    objectName: "Bar"

    Card {
        width: parent.width
        height: slider.y + slider.height + Theme.gap

        Item {
            id: numbers

            property int first
            property int count
            property int selected
            readonly property real step: slider.travel / Math.max(1, count - 1)
            // On a long line only every few numbers are written out.
            readonly property int stride: [1, 2, 5, 10, 20, 50].find(n => n * step >= Theme.bodySize * 1.2) ?? 100

            objectName: "NumbersSmall"
            x: slider.x + slider.handle.width / 2
            y: Theme.gap
            height: Theme.control

            Repeater {
                model: numbers.count

                Rectangle {
                    id: entry

                    required property int index
                    readonly property int number: numbers.first + index
                    readonly property bool stands: number === numbers.selected || verdict !== ""
                    property string verdict

                    objectName: number
                    x: index * numbers.step - width / 2
                    z: number === numbers.selected ? 2 : stands ? 1 : 0
                    width: Math.max(Theme.iconSize + Theme.smallGap, label.implicitWidth + Theme.smallGap)
                    height: numbers.height
                    radius: Theme.smallRadius
                    visible: stands || index % numbers.stride === 0
                    color: verdict === "right" ? Theme.leaf : verdict === "wrong" ? Theme.berry : stands ? Theme.grape : "transparent"

                    Label {
                        id: label
                        anchors.centerIn: parent
                        text: entry.number
                        size: entry.stands ? Theme.headingSize : Theme.bodySize
                        color: entry.verdict === "right" ? Theme.ink : entry.stands ? Theme.white : Theme.softInk
                        bold: true
                    }
                    VerdictMark { verdict: entry.verdict; size: Theme.headingSize; anchors.topMargin: -Theme.gap }
                }
            }
        }
        Slider {
            id: slider
            objectName: "Slider"
            x: Theme.smallGap
            y: numbers.y + numbers.height + Theme.smallGap
            width: parent.width - 2 * x
            stepSize: 1
            glyph: "up"
        }
        Blocker { visible: bar.locked }
    }
}
