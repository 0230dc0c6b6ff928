import QtQuick

// Shows which of a few pages is on display.
Row {
    id: dots

    property int count: 0
    property int current: 0

    spacing: Theme.smallGap

    Repeater {
        model: dots.count

        Rectangle {
            required property int index

            width: index === dots.current ? height * 2.4 : height
            height: Theme.smallGap * 1.5
            radius: height / 2
            color: index === dots.current ? Theme.grape : Theme.outline

            Behavior on width { NumberAnimation { duration: Theme.smooth } }
        }
    }
}
