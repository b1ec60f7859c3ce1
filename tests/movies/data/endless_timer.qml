import QtQuick

// A timer of its own that never returns; no call from the program runs it.
Item {
    Timer {
        interval: 20
        running: true
        onTriggered: {
            while (true) {
            }
        }
    }
}
