import QtQuick
import "EXERCISES"
import "EXERCISES/kit"
import "EXERCISES/kit/styl.js" as Styl

// The presentation: a short animated tour of the program, drawn here, in
// seven scenes: welcome, choosing a player, choosing an exercise and a level,
// a game, the assistant's comment, the statistics and goodbye. It begins on
// startuj and Play and ends with FINISH NEUTRAL, which closes its window.
// The Right arrow, Space or a click skips to the next scene, Left goes back.
// Everything moves with the tour's own time `t`, so `tempo` speeds it all up
// (tests set it with SetVariable).
Rectangle {
    id: demo
    width: 900
    height: 621
    color: "#FFF4DC"
    focus: true

    property bool playing: false
    property real tempo: 1
    property int edycja: 1
    property bool gotowa: false
    property bool zakonczona: false

    // The scenes' lengths in seconds and the tour's time.
    readonly property var dlugosci: [4.5, 5, 5.5, 6.5, 4.5, 5, 3.5]
    property real t: 0
    property real ostatni: 0
    readonly property int scena: numerSceny(t)
    readonly property real ts: t - poczatekSceny(scena)   // seconds into the scene

    function set_typ(wartosc) {
        var n = parseInt(String(wartosc), 10);
        edycja = isNaN(n) ? 1 : n;
    }

    function startuj() {
        gotowa = true;
    }

    function poczatekSceny(k) {
        var s = 0;
        for (var i = 0; i < k && i < dlugosci.length; ++i)
            s += dlugosci[i];
        return s;
    }

    function numerSceny(czas) {
        for (var k = 0; k < dlugosci.length; ++k)
            if (czas < poczatekSceny(k + 1))
                return k;
        return dlugosci.length - 1;
    }

    // 0 before `a` seconds into the scene, 1 after `b`, eased in between.
    function odcinek(a, b) {
        var x = Math.max(0, Math.min(1, (ts - a) / (b - a)));
        return x * x * (3 - 2 * x);
    }

    function mieszaj(a, b, x) {
        return a + (b - a) * x;
    }

    function przejdz(k) {
        t = poczatekSceny(Math.max(0, Math.min(dlugosci.length - 1, k)));
    }

    Timer {
        interval: 40
        repeat: true
        running: demo.playing && demo.gotowa && !demo.zakonczona
        onRunningChanged: demo.ostatni = Date.now()
        onTriggered: {
            var teraz = Date.now();
            demo.t += Math.min(0.2, (teraz - demo.ostatni) / 1000) * demo.tempo;
            demo.ostatni = teraz;
            if (demo.t >= demo.poczatekSceny(demo.dlugosci.length)) {
                demo.zakonczona = true;
                host.fscommand("FINISH", "NEUTRAL");
            }
        }
    }

    Keys.onPressed: (zdarzenie) => {
        if (zdarzenie.key === Qt.Key_Right || zdarzenie.key === Qt.Key_Space) {
            przejdz(scena + 1);
            zdarzenie.accepted = true;
        } else if (zdarzenie.key === Qt.Key_Left) {
            przejdz(scena - 1);
            zdarzenie.accepted = true;
        }
    }

    MouseArea {
        y: 41
        width: parent.width
        height: parent.height - 41
        onClicked: demo.przejdz(demo.scena + 1)
    }

    // --- Parts of the scenes ------------------------------------------------

    // A scene fades in while it is the current one.
    component Scena: Item {
        required property int numer
        width: demo.width
        height: demo.height
        opacity: demo.scena === numer ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 320 } }
    }

    // The mouse pointer that shows where the player clicks.
    component Wskaznik: Item {
        property bool klika: false
        width: 34
        height: 44
        Rectangle {
            x: -14
            y: -14
            width: 28
            height: 28
            radius: 14
            color: Styl.wyroznienie
            opacity: parent.klika ? 0.45 : 0
            scale: parent.klika ? 1.4 : 0.6
            Behavior on opacity { NumberAnimation { duration: 150 } }
            Behavior on scale { NumberAnimation { duration: 200 } }
        }
        Canvas {
            anchors.fill: parent
            onPaint: {
                var ctx = getContext("2d");
                ctx.reset();
                ctx.beginPath();
                ctx.moveTo(0, 0);
                ctx.lineTo(0, 34);
                ctx.lineTo(9, 26);
                ctx.lineTo(15, 40);
                ctx.lineTo(21, 37);
                ctx.lineTo(15, 24);
                ctx.lineTo(26, 24);
                ctx.closePath();
                ctx.fillStyle = "#FFFFFF";
                ctx.fill();
                ctx.lineWidth = 2.5;
                ctx.lineJoin = "round";
                ctx.strokeStyle = "#2A2230";
                ctx.stroke();
            }
        }
    }

    component Podpis: Text {
        font.family: Styl.pismo
        font.bold: true
        color: Styl.tusz
        horizontalAlignment: Text.AlignHCenter
    }

    // --- The window's top strip (it drags the window; no controls) -------------

    Rectangle {
        width: parent.width
        height: 41
        z: 5
        gradient: Gradient {
            GradientStop { position: 0; color: Styl.drewnoJasne }
            GradientStop { position: 1; color: Styl.drewno }
        }
        Text {
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            text: "Kordela - Miralo 2 · prezentacja"
            color: "#FFFFFF"
            style: Text.Raised
            styleColor: Styl.drewnoCiemne
            font.family: Styl.pismo
            font.bold: true
            font.pixelSize: 18
        }
    }

    Baner {
        objectName: "tytulSceny"
        x: 20
        y: 56
        z: 4
        tekst: ["Witaj w programie Kordela - Miralo 2!", "Najpierw wybierz gracza",
                "Wybierz ćwiczenie i poziom", "Zapamiętaj i odpowiedz",
                "Asystent komentuje każdy wynik", "Statystyki pokazują postępy",
                "Miłej zabawy!"][demo.scena]
    }

    Row {
        // where the tour is
        anchors.horizontalCenter: parent.horizontalCenter
        y: 596
        spacing: 10
        z: 4
        Repeater {
            model: demo.dlugosci.length
            Rectangle {
                required property int index
                width: index === demo.scena ? 26 : 12
                height: 12
                radius: 6
                color: index <= demo.scena ? Styl.drewno : Styl.papierCien
                Behavior on width { NumberAnimation { duration: 200 } }
            }
        }
    }

    // --- 1. Welcome -------------------------------------------------------------

    Scena {
        numer: 0
        Obloczek { x: 560; y: 170; opacity: 0.9 }
        Obloczek { x: 40; y: 420; scale: 0.7; opacity: 0.8 }
        Postac {
            id: sowaPowitania
            x: 110 + (1 - demo.odcinek(0, 0.8)) * -160
            y: 250
            numer: 0
            mina: 0
        }
        Dymek {
            x: 0
            y: 0
            width: 900
            height: 621
            opacity: demo.odcinek(0.6, 1.1)
            okrzyk: "Cześć! Poćwiczmy pamięć!"
            dopisek: "Dziewiętnaście zabaw dla dzieci i dorosłych"
            ramkaX: 330
            ramkaY: 220
            ramkaSzerokosc: 420
            ogonX: 290
            ogonY: 330
            akcent: "#B07A45"
        }
        Repeater {
            model: [[330, 430], [470, 470], [640, 420], [760, 480], [250, 180]]
            Ozdoba {
                required property var modelData
                required property int index
                x: modelData[0]
                y: modelData[1]
                kolor: Styl.swiatlo
                opoznienie: index * 160
                property bool naScenie: demo.playing && demo.scena === 0
                onNaScenieChanged: if (naScenie) zablysnij()
            }
        }
    }

    // --- 2. Choosing a player ------------------------------------------------------

    Scena {
        id: wyborGracza
        numer: 1
        readonly property var gracze: [["Tomek", "#3A7BD5"], ["Ania", "#E2694F"], ["Babcia Zosia", "#2E9E4F"], ["Klasa 3b", "#E39B1B"]]
        readonly property bool wybrany: demo.scena === 1 && demo.ts > 2.8

        Row {
            x: 75
            y: 210
            spacing: 30
            Repeater {
                model: wyborGracza.gracze
                Rectangle {
                    required property var modelData
                    required property int index
                    readonly property bool ten: index === 1 && wyborGracza.wybrany
                    width: 165
                    height: 210
                    radius: 18
                    color: ten ? Styl.dobrzeTlo : Styl.papier
                    border.width: ten ? 5 : 2
                    border.color: ten ? Styl.dobrze : Styl.papierCien
                    y: ten ? -12 : 0
                    Behavior on y { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 24
                        width: 96
                        height: 96
                        radius: 48
                        color: parent.modelData[1]
                        border.width: 4
                        border.color: "#FFFFFF"
                        Text {
                            anchors.centerIn: parent
                            text: parent.parent.modelData[0].charAt(0)
                            color: "#FFFFFF"
                            font.family: Styl.pismo
                            font.bold: true
                            font.pixelSize: 48
                        }
                    }
                    Podpis {
                        y: 138
                        width: parent.width
                        text: parent.modelData[0]
                        font.pixelSize: 20
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                    }
                }
            }
        }
        Podpis {
            y: 470
            width: parent.width
            text: "Każdy ma własne wyniki i własny poziom."
            font.pixelSize: 22
            opacity: demo.odcinek(3, 3.6)
        }
        Wskaznik {
            x: demo.mieszaj(760, 372, demo.odcinek(0.6, 2.4))
            y: demo.mieszaj(560, 286, demo.odcinek(0.6, 2.4))
            klika: demo.ts > 2.6 && demo.ts < 3.1
        }
    }

    // --- 3. Choosing an exercise and a level --------------------------------------

    Scena {
        id: wyborCwiczenia
        numer: 2
        readonly property var nazwy: ["Ciąg cyfr", "Pary obrazków", "Świecące pola", "Lista słów", "Kolorowe światła", "Twarze i imiona"]
        readonly property var poziomy: ["Łatwy", "Średni", "Trudny", "Nauka"]

        Rectangle {
            x: 60
            y: 150
            width: 380
            height: 400
            radius: 16
            color: Styl.papier
            border.width: 3
            border.color: Styl.drewno
            Column {
                x: 16
                y: 16
                spacing: 8
                Repeater {
                    model: wyborCwiczenia.nazwy
                    Rectangle {
                        required property string modelData
                        required property int index
                        width: 348
                        height: 54
                        radius: 10
                        color: index === 0 && demo.ts > 1.9 ? Styl.zaznaczenieTlo : "transparent"
                        border.width: index === 0 && demo.ts > 1.9 ? 3 : 0
                        border.color: Styl.zaznaczenie
                        Text {
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: (parent.index + 1) + ". " + parent.modelData
                            font.family: Styl.pismo
                            font.bold: true
                            font.pixelSize: 22
                            color: Styl.tusz
                        }
                    }
                }
            }
        }

        Grid {
            x: 500
            y: 200
            columns: 2
            spacing: 22
            Repeater {
                model: wyborCwiczenia.poziomy
                Przycisk {
                    required property string modelData
                    required property int index
                    width: 160
                    height: 70
                    tekst: modelData
                    wyrozniony: index === 3 && demo.ts > 3.9
                    kolorPisma: index === 3 && demo.ts > 3.9 ? Styl.dobrze : Styl.tusz
                }
            }
        }
        Podpis {
            x: 480
            y: 410
            width: 380
            text: "Na poziomie nauki ćwiczenie\nsamo dopasuje się do Ciebie."
            font.pixelSize: 20
            opacity: demo.odcinek(4.1, 4.6)
        }
        Wskaznik {
            x: demo.mieszaj(demo.mieszaj(700, 180, demo.odcinek(0.4, 1.7)), 760, demo.odcinek(2.3, 3.7))
            y: demo.mieszaj(demo.mieszaj(560, 190, demo.odcinek(0.4, 1.7)), 324, demo.odcinek(2.3, 3.7))
            klika: (demo.ts > 1.8 && demo.ts < 2.2) || (demo.ts > 3.8 && demo.ts < 4.2)
        }
    }

    // --- 4. A game -------------------------------------------------------------------

    Scena {
        id: gra
        numer: 3
        readonly property var cyfry: [3, 7, 1, 5]
        // the digits show one by one, go out, then the pointer types them back
        readonly property int wpisane: demo.ts < 3.0 ? 0 : Math.min(4, Math.floor((demo.ts - 3.0) / 0.6) + 1)
        readonly property int klawisz: Math.max(0, Math.min(3, Math.floor((demo.ts - 2.7) / 0.6)))

        function cyfraPola(i) {
            if (demo.ts < 2.4)
                return Math.floor(demo.ts / 0.6) === i ? String(cyfry[i]) : "";
            return i < wpisane ? String(cyfry[i]) : "";
        }

        // the centre of the keypad's key with digit d
        function srodekKlawisza(d) {
            var i = d === 0 ? 9 : d - 1;
            return Qt.point(panel.x + (i % 5) * 78 + 33, panel.y + Math.floor(i / 5) * 78 + 33);
        }

        Row {
            x: (demo.width - width) / 2
            y: 160
            spacing: 14
            Repeater {
                model: 4
                Karta {
                    id: karta
                    required property int index
                    width: 84
                    height: 104
                    stan: gra.wpisane === 4 && demo.ts > 5.5 ? "dobrze" : ""
                    Text {
                        anchors.centerIn: parent
                        text: gra.cyfraPola(karta.index)
                        font.family: Styl.pismo
                        font.bold: true
                        font.pixelSize: 60
                        color: Styl.atrament
                    }
                }
            }
        }
        PanelCyfr {
            id: panel
            x: (demo.width - width) / 2
            y: 320
            opacity: demo.odcinek(2.4, 2.8)
        }
        Ocena {
            x: 250
            y: 480
            wynik: demo.scena === 3 && demo.ts > 5.6 ? "WIN" : ""
            tekst: "Brawo, dobrze!"
        }
        Wskaznik {
            readonly property point cel: gra.srodekKlawisza(gra.cyfry[gra.klawisz])
            x: demo.ts < 2.7 ? 760 : cel.x
            y: demo.ts < 2.7 ? 560 : cel.y
            visible: demo.ts < 5.4
            klika: demo.ts > 3.0 && (demo.ts - 3.0) % 0.6 < 0.2
            Behavior on x { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
            Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
        }
    }

    // --- 5. The assistant's comment ------------------------------------------------

    Scena {
        numer: 4
        Item {
            x: 230
            y: 170
            width: 440
            height: 340
            Postac {
                x: 0
                y: 110
                numer: 1
                mina: 0
                property bool naScenie: demo.scena === 4
                onNaScenieChanged: if (naScenie) ozyw()
            }
            Dymek {
                anchors.fill: parent
                opacity: demo.odcinek(0.3, 0.8)
                okrzyk: "Brawo, dobrze!"
                dopisek: "Przechodzisz na wyższy poziom!"
                ramkaX: 208
                ramkaY: 40
                ogonX: 162
                ogonY: 220
                akcent: "#E8893A"
            }
        }
        Podpis {
            y: 530
            width: parent.width
            text: "Sześć postaci do wyboru: sowa, kot, profesor, robot, żaba i miś."
            font.pixelSize: 20
            opacity: demo.odcinek(1.5, 2.1)
        }
    }

    // --- 6. Statistics ---------------------------------------------------------------

    Scena {
        id: statystyki
        numer: 5
        readonly property var wyniki: [40, 55, 50, 70, 65, 85, 95]
        readonly property var dni: ["pn", "wt", "śr", "cz", "pt", "sb", "nd"]

        Rectangle {
            x: 120
            y: 150
            width: 660
            height: 390
            radius: 18
            color: Styl.papier
            border.width: 3
            border.color: Styl.drewno

            Repeater {
                model: 4
                Rectangle {
                    required property int index
                    x: 40
                    y: 60 + index * 70
                    width: 580
                    height: 2
                    color: Styl.liniaZeszytu
                }
            }
            Row {
                x: 60
                y: 40
                height: 290
                spacing: 30
                Repeater {
                    model: statystyki.wyniki
                    Item {
                        required property int modelData
                        required property int index
                        width: 54
                        height: 290
                        Rectangle {
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 30
                            width: parent.width
                            radius: 8
                            height: 2.4 * parent.modelData * demo.odcinek(0.3 + parent.index * 0.2, 1.3 + parent.index * 0.2)
                            gradient: Gradient {
                                GradientStop { position: 0; color: "#6CC58A" }
                                GradientStop { position: 1; color: Styl.dobrze }
                            }
                        }
                        Podpis {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            text: statystyki.dni[parent.index]
                            font.pixelSize: 18
                        }
                    }
                }
            }
        }
        Podpis {
            x: 120
            y: 548
            width: 660
            text: "Każdy dzień ćwiczeń to mocniejsza pamięć."
            font.pixelSize: 20
            opacity: demo.odcinek(2.4, 3)
        }
    }

    // --- 7. Goodbye -------------------------------------------------------------------

    Scena {
        numer: 6
        Row {
            x: (demo.width - width) / 2
            y: 250
            Repeater {
                model: 6
                Item {
                    required property int index
                    width: 140
                    height: 170
                    Postac {
                        transformOrigin: Item.TopLeft
                        scale: 0.72
                        numer: parent.index
                        mina: 0
                        y: -16 * Math.abs(Math.sin((demo.ts * 1.6 + parent.index * 0.33) * Math.PI))
                    }
                }
            }
        }
        Podpis {
            y: 480
            width: parent.width
            text: "Wybierz gracza i zacznij ćwiczyć!"
            font.pixelSize: 26
            opacity: demo.odcinek(0.5, 1.1)
        }
    }
}
