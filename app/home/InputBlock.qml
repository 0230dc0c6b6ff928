import Kit

Blocker {
    objectName: "InputBlock"
}
