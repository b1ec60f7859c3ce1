import QtQuick

// Keeps the text of the last key it was given, and whether it was clicked.
Item {
    focus: true
    property string ostatniKlawisz: ""
    property int klikniecia: 0

    Keys.onPressed: (event) => { ostatniKlawisz = event.text; }

    MouseArea {
        anchors.fill: parent
        onClicked: klikniecia++
    }
}
