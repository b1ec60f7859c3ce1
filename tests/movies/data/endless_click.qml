import QtQuick

// A click on it never returns; nothing else of it runs.
Item {
    MouseArea {
        anchors.fill: parent
        onClicked: {
            while (true) {
            }
        }
    }
}
