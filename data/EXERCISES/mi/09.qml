import QtQuick
import "../kit"
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "trasa.js" as Trasa

// Exercise 9, "Trasa biedronki": a ladybird walks a route over a board,
// square by square, without a trace; the player leads it the same way by
// clicking the square next to it or with 8, 2, 4, 6.
//
// Test entry point: testOdpowiedz(poprawna) takes every step back and walks
// the route ("1") or a walk of the same length whose first step is wrong
// (anything else), through the same path as a click, during the answer
// phase. It returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Patrz, którędy idzie biedronka", "Poprowadź biedronkę tą samą drogą", "Kroki:"]
    asystentX: 600
    asystentY: 300

    // Options
    property int rozmiar: 4
    property int dlugoscTrasy: 5
    property int tempoKroku: 1024       // ms per step of the show

    function set_rozmiar(v) { rozmiar = Opcje.liczba(v, rozmiar, 3, 8); }
    function set_dlugoscTrasy(v) { dlugoscTrasy = Opcje.liczba(v, dlugoscTrasy, 2, 16); }
    function set_tempo(v) { tempoKroku = Opcje.liczba(v, tempoKroku, 4, 4900); }

    // The game
    property int wymiar: 4              // the board's side, fixed at startuj
    property var trasa: []              // [start, …] squares of the route
    property var kroki: []              // the player's squares after the start
    property int pokazanyKrok: 0        // show: the route square the ladybird stands on

    readonly property int dlugosc: Math.max(0, trasa.length - 1)
    readonly property int bok: Math.floor(440 / wymiar)
    readonly property int start: trasa.length > 0 ? trasa[0] : 0
    readonly property int polozenie: faza === "pokaz" && pokazanyKrok < trasa.length ? trasa[pokazanyKrok]
                                   : kroki.length > 0 ? kroki[kroki.length - 1] : start
    readonly property int zgodne: Trasa.zgodne(trasa, kroki)

    czasUkrycia: 900
    odpowiedzGotowa: dlugosc > 0 && kroki.length === dlugosc
    werdykt: Trasa.werdykt(trasa, kroki)

    onPrzygotowanie: {
        wymiar = rozmiar;
        trasa = Trasa.trasa(rozmiar, dlugoscTrasy);
        kroki = [];
        pokazanyKrok = 0;
    }

    // The ladybird sits on its start for one step, then walks one square a step.
    onPoczatekPokazu: poCzasie(tempoKroku, () => idzDalej())

    function idzDalej() {
        if (pokazanyKrok >= dlugosc) {
            zakonczPokaz();
            return;
        }
        pokazanyKrok += 1;
        poCzasie(tempoKroku, () => idzDalej());
    }

    // A step onto `pole`; the square the ladybird came from takes it back.
    function wejdz(pole) {
        if (faza !== "odpowiedz" || wstrzymany)
            return;
        var poprzednie = kroki.length > 1 ? kroki[kroki.length - 2] : start;
        if (kroki.length > 0 && pole === poprzednie) {
            cofnij();
            return;
        }
        if (kroki.length >= dlugosc || Trasa.sasiedzi(polozenie, wymiar).indexOf(pole) < 0)
            return;
        kroki = kroki.concat([pole]);
    }

    function cofnij() {
        if (faza !== "odpowiedz" || wstrzymany || kroki.length === 0)
            return;
        kroki = kroki.slice(0, kroki.length - 1);
    }

    function testOdpowiedz(poprawna) {
        while (kroki.length > 0 && faza === "odpowiedz")
            cofnij();
        var dobrze = String(poprawna) === "1" || String(poprawna) === "true";
        var droga = dobrze ? trasa : Trasa.droga(start, dlugosc, wymiar, trasa[1]);
        for (var i = 1; i < droga.length; ++i)
            wejdz(droga[i]);
    }

    onKlawiszCyfry: (cyfra) => {
        var kierunek = { 8: "gora", 2: "dol", 4: "lewo", 6: "prawo" }[cyfra];
        if (kierunek !== undefined)
            wejdz(Trasa.krokW(polozenie, kierunek, wymiar));
    }
    onKlawiszCofnij: cofnij()

    // The look of a square's dot: "" none, else the player's step colour.
    function kolorKroku(pole) {
        var i = kroki.indexOf(pole);
        if (i < 0 || faza === "pokaz")
            return "";
        if (faza !== "wynik")
            return Styl.kreda;
        return i < zgodne ? Styl.dobrze : Styl.zle;
    }

    Item {
        id: plansza
        objectName: "plansza"
        x: 70
        y: 112
        width: gra.bok * gra.wymiar + 24
        height: width
        scale: gra.faza === "wynik" && gra.koniecCzasu ? 0.8 : 1
        transformOrigin: Item.Bottom
        Behavior on scale { NumberAnimation { duration: Styl.srednio; easing.type: Easing.OutCubic } }

        Rectangle {
            // a wooden frame with a soft shadow
            x: 4
            y: 6
            width: parent.width
            height: parent.height
            radius: 14
            color: "#000000"
            opacity: 0.16
        }
        Rectangle {
            anchors.fill: parent
            radius: 14
            border.width: 2
            border.color: Styl.drewnoCiemne
            gradient: Gradient {
                GradientStop { position: 0; color: Styl.drewnoJasne }
                GradientStop { position: 1; color: Styl.drewno }
            }
        }

        Grid {
            id: pola
            x: 12
            y: 12
            columns: gra.wymiar
            Repeater {
                model: gra.wymiar * gra.wymiar
                Rectangle {
                    id: pole
                    required property int index
                    readonly property int wiersz: Math.floor(index / gra.wymiar)
                    readonly property int kolumna: index % gra.wymiar
                    readonly property string kropka: gra.kolorKroku(index)
                    width: gra.bok
                    height: gra.bok
                    color: (wiersz + kolumna) % 2 === 0 ? Styl.tablica : "#376B52"
                    border.width: 1
                    border.color: Styl.tablicaCiemna

                    Rectangle {
                        // the start: a faint chalk ring
                        anchors.centerIn: parent
                        width: parent.width * 0.7
                        height: width
                        radius: width / 2
                        color: "transparent"
                        border.width: 3
                        border.color: Styl.kreda
                        opacity: gra.faza !== "czeka" && pole.index === gra.start ? 0.35 : 0
                    }

                    Rectangle {
                        anchors.centerIn: parent
                        width: pole.kropka === "" ? 0 : Math.max(10, gra.bok * 0.22)
                        height: width
                        radius: width / 2
                        color: pole.kropka === "" ? "transparent" : pole.kropka
                        border.width: 2
                        border.color: "#FFFFFF"
                        Behavior on width { NumberAnimation { duration: Styl.krotko; easing.type: Easing.OutBack } }
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: gra.wejdz(pole.index)
                    }
                }
            }
        }

        Canvas {
            // the review: the true route dotted, the player's way in green
            // up to the first wrong step and red after it
            id: przeglad
            x: pola.x
            y: pola.y
            width: pola.width
            height: pola.height
            visible: gra.faza === "wynik"
            onVisibleChanged: requestPaint()

            function srodek(p) {
                return [(p % gra.wymiar + 0.5) * gra.bok, (Math.floor(p / gra.wymiar) + 0.5) * gra.bok];
            }

            function linia(ctx, punkty, kolor, szerokosc, kreski) {
                ctx.beginPath();
                ctx.strokeStyle = kolor;
                ctx.lineWidth = szerokosc;
                ctx.setLineDash(kreski);
                for (var i = 0; i < punkty.length; ++i) {
                    var s = srodek(punkty[i]);
                    if (i === 0)
                        ctx.moveTo(s[0], s[1]);
                    else
                        ctx.lineTo(s[0], s[1]);
                }
                ctx.stroke();
            }

            onPaint: {
                var ctx = getContext("2d");
                ctx.reset();
                if (!visible)
                    return;
                ctx.lineCap = "round";
                ctx.lineJoin = "round";
                var droga = [gra.start].concat(gra.kroki);
                linia(ctx, droga.slice(0, gra.zgodne + 1), Styl.dobrze, 8, []);
                linia(ctx, droga.slice(gra.zgodne), Styl.zle, 8, []);
                linia(ctx, gra.trasa, Styl.swiatlo, 4, [0.5, 2.5]);
                var koniec = srodek(gra.trasa[gra.trasa.length - 1]);
                ctx.setLineDash([]);
                ctx.fillStyle = Styl.swiatlo;
                ctx.beginPath();
                ctx.arc(koniec[0], koniec[1], 7, 0, 2 * Math.PI);
                ctx.fill();
            }
        }

        Canvas {
            // the ladybird, facing the way it last went
            id: biedronka
            objectName: "biedronka"
            readonly property int pole: gra.faza === "ukrycie" ? gra.start : gra.polozenie
            property int poprzednie: pole
            width: gra.bok * 0.8
            height: width
            x: pola.x + (pole % gra.wymiar) * gra.bok + (gra.bok - width) / 2
            y: pola.y + Math.floor(pole / gra.wymiar) * gra.bok + (gra.bok - height) / 2
            visible: gra.trasa.length > 0
            scale: gra.faza === "ukrycie" ? 1.35 : 1
            readonly property int czasRuchu: gra.faza === "ukrycie" ? 700 : Math.min(320, gra.tempoKroku * 0.6)

            onPoleChanged: {
                var dx = pole % gra.wymiar - poprzednie % gra.wymiar;
                var dy = Math.floor(pole / gra.wymiar) - Math.floor(poprzednie / gra.wymiar);
                if (dx !== 0 || dy !== 0)
                    rotation = Math.atan2(dx, -dy) * 180 / Math.PI;
                poprzednie = pole;
            }

            Behavior on x { NumberAnimation { duration: biedronka.czasRuchu; easing.type: Easing.InOutQuad } }
            Behavior on y { NumberAnimation { duration: biedronka.czasRuchu; easing.type: Easing.InOutQuad } }
            Behavior on scale { NumberAnimation { duration: 350; easing.type: Easing.InOutQuad } }
            Behavior on rotation { RotationAnimation { duration: Styl.krotko; direction: RotationAnimation.Shortest } }

            onWidthChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d");
                ctx.reset();
                var s = width / 100;
                ctx.scale(s, s);
                ctx.lineCap = "round";
                // legs and antennae
                ctx.strokeStyle = "#1B1B1B";
                ctx.lineWidth = 4;
                ctx.beginPath();
                for (var n = 0; n < 3; ++n) {
                    var ny = 42 + n * 16;
                    ctx.moveTo(30, ny); ctx.lineTo(14, ny - 4 + n * 4);
                    ctx.moveTo(70, ny); ctx.lineTo(86, ny - 4 + n * 4);
                }
                ctx.moveTo(44, 20); ctx.quadraticCurveTo(38, 6, 30, 6);
                ctx.moveTo(56, 20); ctx.quadraticCurveTo(62, 6, 70, 6);
                ctx.stroke();
                // head
                ctx.fillStyle = "#1B1B1B";
                ctx.beginPath();
                ctx.arc(50, 28, 15, 0, 2 * Math.PI);
                ctx.fill();
                ctx.fillStyle = "#FFFFFF";
                ctx.beginPath();
                ctx.arc(44, 22, 3.5, 0, 2 * Math.PI);
                ctx.arc(56, 22, 3.5, 0, 2 * Math.PI);
                ctx.fill();
                // the red wing cases
                var g = ctx.createRadialGradient(42, 48, 4, 50, 60, 36);
                g.addColorStop(0, "#FF6F5E");
                g.addColorStop(1, "#C62828");
                ctx.fillStyle = g;
                ctx.beginPath();
                ctx.ellipse(22, 32, 56, 60);
                ctx.fill();
                ctx.strokeStyle = "#1B1B1B";
                ctx.lineWidth = 3;
                ctx.beginPath();
                ctx.moveTo(50, 34); ctx.lineTo(50, 91);
                ctx.stroke();
                // spots
                ctx.fillStyle = "#1B1B1B";
                var kropki = [[37, 48, 6], [63, 48, 6], [34, 70, 5], [66, 70, 5], [43, 84, 4], [57, 84, 4]];
                for (var k = 0; k < kropki.length; ++k) {
                    ctx.beginPath();
                    ctx.arc(kropki[k][0], kropki[k][1], kropki[k][2], 0, 2 * Math.PI);
                    ctx.fill();
                }
                // a shine
                ctx.fillStyle = "#FFFFFF";
                ctx.globalAlpha = 0.45;
                ctx.beginPath();
                ctx.ellipse(32, 38, 10, 6);
                ctx.fill();
            }
        }
    }

    Column {
        // beside the board: the step counter and the step back
        x: 600
        y: 150
        spacing: 22

        Rectangle {
            objectName: "licznik"
            width: 240
            height: 96
            radius: 14
            color: Styl.papier
            border.width: 3
            border.color: Styl.papierCien
            opacity: gra.faza === "odpowiedz" || gra.faza === "wynik" ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Styl.srednio } }

            Column {
                anchors.centerIn: parent
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: gra.tekst(7)
                    color: Styl.tusz
                    font.family: Styl.pismo
                    font.bold: true
                    font.pixelSize: 22
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: gra.kroki.length + " / " + gra.dlugosc
                    color: Styl.atrament
                    font.family: Styl.pismo
                    font.bold: true
                    font.pixelSize: 34
                }
            }
        }

        Item {
            width: 240
            height: 68
            opacity: gra.faza === "odpowiedz" ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Styl.srednio } }

            Przycisk {
                objectName: "krokWstecz"
                width: 240
                height: 64
                tekst: "↶"
                rozmiarPisma: 46
                enabled: gra.faza === "odpowiedz" && !gra.wstrzymany && gra.kroki.length > 0
                onKlikniety: gra.cofnij()
            }
        }
    }
}
