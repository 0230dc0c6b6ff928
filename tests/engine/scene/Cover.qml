import Kit

Page { objectName: "Cover"; scenery: ""; hidesBelow: true }
