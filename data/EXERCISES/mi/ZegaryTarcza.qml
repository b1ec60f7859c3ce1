import QtQuick
import "../kit/styl.js" as Styl

// The analogue clock of exercise 18: a cream dial in a wooden rim, minute
// marks, the numbers 1–12 when `cyfry`, and two hands that turn smoothly to
// `godzina`:`minuty`. After the check `stan` rings the dial green or red,
// and a wrong clock also shows the right time in faint green hands.
Item {
    id: tarcza
    width: 160
    height: width

    property int godzina: 12
    property int minuty: 0
    property bool wskazowki: true
    property bool cyfry: true
    property string stan: ""
    property int wzorGodzina: 12
    property int wzorMinuty: 0
    property string czcionka: Styl.pismo
    property color kolorPisma: Styl.atrament

    readonly property real srodek: width / 2
    readonly property real promien: width / 2 - width * 0.075  // the dial inside the rim
    readonly property color kolorMinut: "#D2572B"

    onStanChanged: {
        if (stan === "zle")
            drganie.restart();
        else if (stan === "dobrze")
            podskok.restart();
    }

    function katGodziny(g, m) { return (g % 12) * 30 + m / 2; }
    function katMinut(m) { return m * 6; }

    Item {
        id: cialo
        width: tarcza.width
        height: tarcza.height

        Rectangle {
            x: 3
            y: 5
            width: parent.width
            height: width
            radius: width / 2
            color: "#000000"
            opacity: 0.15
        }

        Rectangle {
            // the wooden rim
            anchors.fill: parent
            radius: width / 2
            border.width: 1
            border.color: Styl.drewnoCiemne
            gradient: Gradient {
                GradientStop { position: 0; color: Styl.drewnoJasne }
                GradientStop { position: 1; color: Styl.drewno }
            }
        }

        Rectangle {
            id: dial
            anchors.centerIn: parent
            width: tarcza.promien * 2
            height: width
            radius: width / 2
            border.width: tarcza.stan === "" ? 2 : 5
            border.color: tarcza.stan === "dobrze" ? Styl.dobrze : tarcza.stan === "zle" ? Styl.zle : Styl.drewnoCiemne
            gradient: Gradient {
                GradientStop { position: 0; color: tarcza.stan === "dobrze" ? Styl.dobrzeTlo : tarcza.stan === "zle" ? Styl.zleTlo : "#FFFFFF" }
                GradientStop { position: 1; color: Styl.papier }
            }
        }

        Repeater {
            // minute marks, longer and darker on the hours
            model: 60
            Item {
                required property int index
                readonly property bool godzinowa: index % 5 === 0
                anchors.fill: parent
                rotation: index * 6
                Rectangle {
                    x: tarcza.srodek - width / 2
                    y: tarcza.srodek - tarcza.promien + tarcza.width * 0.03
                    width: parent.godzinowa ? Math.max(2, tarcza.width * 0.022) : 1
                    height: parent.godzinowa ? tarcza.width * 0.06 : tarcza.width * 0.03
                    color: Styl.tusz
                    opacity: parent.godzinowa ? 0.85 : 0.35
                }
            }
        }

        Repeater {
            model: tarcza.cyfry ? 12 : 0
            Text {
                required property int index
                readonly property real kat: (index + 1) * Math.PI / 6
                // inside the hour marks, clear of them
                readonly property real odleglosc: tarcza.promien * 0.6
                x: tarcza.srodek + odleglosc * Math.sin(kat) - width / 2
                y: tarcza.srodek - odleglosc * Math.cos(kat) - height / 2
                text: String(index + 1)
                color: tarcza.kolorPisma
                font.family: tarcza.czcionka
                font.bold: true
                font.pixelSize: Math.max(8, Math.round(tarcza.width * 0.082))
            }
        }

        Item {
            // the right time, under a wrong answer
            anchors.fill: parent
            visible: tarcza.stan === "zle"
            opacity: 0.55
            Wskazowka { rotation: tarcza.katGodziny(tarcza.wzorGodzina, tarcza.wzorMinuty); dlugosc: 0.5; grubosc: 0.07; kolor: Styl.dobrze }
            Wskazowka { rotation: tarcza.katMinut(tarcza.wzorMinuty); dlugosc: 0.78; grubosc: 0.045; kolor: Styl.dobrze }
        }

        Item {
            anchors.fill: parent
            opacity: tarcza.wskazowki ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Styl.srednio } }
            Wskazowka {
                objectName: "wskazowkaGodzin"
                rotation: tarcza.katGodziny(tarcza.godzina, tarcza.minuty)
                dlugosc: 0.5
                grubosc: 0.07
                kolor: tarcza.kolorPisma
            }
            Wskazowka {
                objectName: "wskazowkaMinut"
                rotation: tarcza.katMinut(tarcza.minuty)
                dlugosc: 0.78
                grubosc: 0.045
                kolor: tarcza.kolorMinut
            }
        }

        Rectangle {
            anchors.centerIn: parent
            width: tarcza.width * 0.09
            height: width
            radius: width / 2
            color: Styl.tusz
            border.width: 2
            border.color: Styl.drewnoJasne
        }
    }

    // A hand from the centre, its length and width shares of the dial.
    component Wskazowka: Item {
        id: wskazowka
        property real dlugosc: 0.5
        property real grubosc: 0.06
        property color kolor: Styl.tusz
        anchors.fill: parent
        Behavior on rotation { RotationAnimation { duration: Styl.srednio; direction: RotationAnimation.Shortest; easing.type: Easing.OutBack } }
        Rectangle {
            width: Math.max(3, tarcza.width * wskazowka.grubosc)
            height: tarcza.promien * wskazowka.dlugosc + width
            x: tarcza.srodek - width / 2
            y: tarcza.srodek - tarcza.promien * wskazowka.dlugosc
            radius: width / 2
            color: wskazowka.kolor
        }
    }

    SequentialAnimation {
        id: drganie
        NumberAnimation { target: cialo; property: "x"; to: -7; duration: 60 }
        NumberAnimation { target: cialo; property: "x"; to: 6; duration: 80 }
        NumberAnimation { target: cialo; property: "x"; to: -4; duration: 70 }
        NumberAnimation { target: cialo; property: "x"; to: 0; duration: 60 }
    }

    SequentialAnimation {
        id: podskok
        NumberAnimation { target: cialo; property: "y"; to: -8; duration: 120; easing.type: Easing.OutQuad }
        NumberAnimation { target: cialo; property: "y"; to: 0; duration: 180; easing.type: Easing.OutBounce }
    }
}
