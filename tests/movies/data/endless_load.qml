import QtQuick

// Never finishes loading.
Item {
    Component.onCompleted: {
        while (true) {
        }
    }
}
