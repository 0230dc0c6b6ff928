import QtQuick
import Kit

// A mascot put together from its parts. Every part is as large as the whole canvas and turns about its joint.
Item {
    id: figure

    required property string folder
    required property var rig
    readonly property real unit: canvas.width / rig.size

    component Part: Picture {
        id: limb

        required property Item owner
        property string part
        property real angle: 0

        anchors.fill: parent
        source: owner.folder + "/" + part
        transform: Rotation { origin: limb.owner.jointAt(limb.part); angle: limb.angle }
    }

    objectName: "Mascot"
    anchors.fill: parent

    function jointAt(name) {
        return Qt.vector3d(rig.joints[name].x * unit, rig.joints[name].y * unit, 0)
    }

    // The pose's channels, which C++ sets. Its `x` is the step sideways.
    Item {
        id: pose

        property real lift
        property real stretch
        property real body
        property real head
        property real armLeft
        property real armRight
        property real legLeft
        property real legRight
        property real tail
        property string eyes: "open"
        property string mouth: "smile"

        objectName: "Skeleton"
    }

    Tappable {
        id: canvas
        objectName: "MascotButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: Math.min(parent.width, parent.height)
        height: width
        text: "Mascot"
        pressedScale: 1
        focusPolicy: Qt.NoFocus

        Rectangle {
            x: (parent.width - width) / 2 + pose.x * figure.unit
            y: figure.rig.ground * figure.unit - height / 2
            width: Math.max(60, 170 - pose.lift) * figure.unit
            height: 22 * figure.unit
            radius: height / 2
            color: Theme.shadow
        }
        Item {
            x: pose.x * figure.unit
            y: -pose.lift * figure.unit
            width: parent.width
            height: parent.height
            transform: Scale {
                origin { x: canvas.width / 2; y: figure.rig.ground * figure.unit }
                xScale: 1 - pose.stretch / 200
                yScale: 1 + pose.stretch / 100
            }

            Part { owner: figure; part: "tail"; angle: pose.tail }
            Part { owner: figure; part: "leg-left"; angle: pose.legLeft }
            Part { owner: figure; part: "leg-right"; angle: -pose.legRight }
            Part {
                owner: figure; part: "body"; angle: pose.body

                Part {
                    owner: figure; part: "head"; angle: pose.head

                    Picture { anchors.fill: parent; source: figure.folder + "/eyes-" + pose.eyes }
                    Picture { anchors.fill: parent; source: figure.folder + "/mouth-" + pose.mouth }
                }
                Part { owner: figure; part: "arm-left"; angle: pose.armLeft }
                Part { owner: figure; part: "arm-right"; angle: -pose.armRight }
            }
        }
    }
}
