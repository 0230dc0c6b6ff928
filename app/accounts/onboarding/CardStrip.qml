import QtQuick
import Kit

// The first page's strip of cards, which C++ fills. Each card is drawn once into a picture of its own, as large as it
// shows on the screen.
Row {}
