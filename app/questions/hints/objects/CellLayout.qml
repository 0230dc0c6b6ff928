import QtQuick
import QtQuick.Templates as T

// A grid or a container. The builder sizes and places its children.
//
// A control that is made asks its parents, up to the first control, for their hover and locale settings, by name. As
// a control itself, this ends that search for each of its cells here. It takes no taps and no focus; where the device
// shows hover effects it takes hover, as its cells do.
T.Control {
    property size cellSize

    width: 400
    height: width
}
