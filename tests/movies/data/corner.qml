import QtQuick

// Draws only a small square in its top-left corner; the rest is left empty.
Item {
    Rectangle {
        width: 20
        height: 20
        color: "blue"
    }
}
