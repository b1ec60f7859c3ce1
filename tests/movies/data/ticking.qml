import QtQuick

// Counts its timer's turns twice, before and after some work: the two stay
// equal unless a turn is cut short. Counts clicks too.
Item {
    property int przed: 0
    property int po: 0
    property int klikniecia: 0

    MouseArea {
        anchors.fill: parent
        onClicked: klikniecia += 1
    }

    Timer {
        interval: 10
        repeat: true
        running: true
        onTriggered: {
            przed += 1;
            var suma = 0;
            for (var i = 0; i < 20000; ++i)
                suma += i % 7;
            po += 1;
        }
    }

    function liczba() {
        return 42;
    }
}
