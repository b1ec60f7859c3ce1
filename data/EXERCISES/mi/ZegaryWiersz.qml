import QtQuick
import "../kit"
import "../kit/styl.js" as Styl

// One row of exercise 18's answer under a clock: "−", the name of the hand
// with a dot of its colour, "+". `zmiana(krok)` says which way it turns.
Item {
    id: wiersz
    width: 230
    height: 42

    property string tekst: ""
    property color kolorZnaku: Styl.atrament
    property bool wyrozniony: false

    signal zmiana(int krok)

    opacity: enabled ? 1 : 0.45

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: height / 2
        color: Styl.papier
        opacity: 0.7
    }

    Przycisk {
        objectName: "minus"
        x: 0
        y: 2
        width: 48
        height: wiersz.height - 8
        tekst: "−"
        rozmiarPisma: 26
        kolorPisma: wiersz.kolorZnaku
        onKlikniety: wiersz.zmiana(-1)
    }

    Row {
        anchors.centerIn: parent
        spacing: 6
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            radius: 6
            color: wiersz.kolorZnaku
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, wiersz.width - 130)
            text: wiersz.tekst
            color: Styl.tusz
            font.family: Styl.pismo
            font.bold: true
            font.pixelSize: 18
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
    }

    Przycisk {
        objectName: "plus"
        x: wiersz.width - width
        y: 2
        width: 48
        height: wiersz.height - 8
        tekst: "+"
        rozmiarPisma: 26
        kolorPisma: wiersz.kolorZnaku
        onKlikniety: wiersz.zmiana(1)
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: height / 2
        color: "transparent"
        border.width: 3
        border.color: Styl.wyroznienie
        visible: wiersz.wyrozniony
    }
}
