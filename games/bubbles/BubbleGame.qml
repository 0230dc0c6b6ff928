import QtQuick
import Kit
import "screens"

Item {
    id: game

    property int coins: 0
    property bool paused: true

    objectName: "BubbleGame"
    anchors.fill: parent
    visible: false

    LevelMap { objectName: "LevelMap"; coins: game.coins }
    LevelScreen { objectName: "LevelScreen"; coins: game.coins; visible: false }
    LevelWon { objectName: "LevelWon"; visible: false }
    OutOfShots { objectName: "OutOfShots"; coins: game.coins; visible: false }
    CoinPacks { objectName: "CoinPacks"; visible: false }
    Blocker { visible: game.paused }
}
