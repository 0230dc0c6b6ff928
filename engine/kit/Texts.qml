pragma Singleton
import QtQuick

// The server-driven texts: `text: Texts.get("Generic_Generic_KEY_OK")` follows them when they arrive or change.
QtObject {
    function get(key) {
        return kitBridge.textRevision >= 0 ? kitBridge.lookUp(key) : key
    }
}
