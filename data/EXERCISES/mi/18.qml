import QtQuick
import "../kit"
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "zegary.js" as Zegary

// Exercise 18, "Godziny na zegarach": clocks captioned with daily activities
// show their times; then, in a new order, the player sets the hands of each
// clock with the "−" and "+" buttons of its hour and minutes.
//
// Test entry point: testOdpowiedz(poprawna) sets every clock to its time
// ("1") or to an hour far round the dial and other minutes (anything else),
// through the same path as the buttons, during the answer phase. It returns
// nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Zapamiętaj, o której godzinie co się dzieje", "Ustaw wskazówki na każdym zegarze",
                   "godzina", "minuty",
                   "Pobudka,Śniadanie,Lekcje,Obiad,Spacer z psem,Trening,Odrabianie lekcji,Kąpiel,Kolacja,Bajka na dobranoc,Zakupy,Wizyta u babci"]
    asystentX: 600
    asystentY: 0

    // Options
    property int liczbaZegarow: 2
    property int dokladnosc: 30          // minutes of one step: 60, 30, 15 or 5
    property int sekundyPokazu: 9
    property bool cyfryNaTarczy: true

    function set_liczbaZegarow(v) { liczbaZegarow = Opcje.liczba(v, liczbaZegarow, 1, 6); }
    function set_dokladnosc(v) { dokladnosc = Number(Opcje.wybor(v, ["60", "30", "15", "5"], String(dokladnosc))); }
    function set_czasPokazu(v) { sekundyPokazu = Opcje.liczba(v, sekundyPokazu, 1, 100); }
    function set_cyfryNaTarczy(v) { cyfryNaTarczy = Opcje.wybor(v, ["1", "0"], cyfryNaTarczy ? "1" : "0") === "1"; }

    // The game
    property var czasy: []              // { godzina, minuty } per clock, in show order
    property var podpisy: []            // the activity of each clock
    property var miejsca: []            // the place of each clock in the answer
    property var ustawione: []          // { godzina, minuty } the player set, per clock
    property var ruszone: []            // per clock: the player has set it

    readonly property int wierszeZegara: dokladnosc < 60 ? 2 : 1
    readonly property bool poZmianie: faza === "ukrycie" || faza === "odpowiedz" || faza === "wynik"

    maPrzyciskPamietam: true
    czasPokazu: sekundyPokazu * 1000
    czasUkrycia: 800
    liczbaWyborow: czasy.length * wierszeZegara
    // Every clock shows a time from the start, but an answer is one the
    // player gave: each clock set at least once.
    odpowiedzGotowa: czasy.length > 0 && ruszone.every((r) => r)
    werdykt: Zegary.werdykt(czasy, ustawione)

    onPrzygotowanie: {
        czasy = Zegary.czasy(liczbaZegarow, dokladnosc);
        miejsca = Zegary.miejscaOdpowiedzi(czasy.length);
        ustawione = czasy.map(() => ({ godzina: 12, minuty: 0 }));
        ruszone = czasy.map(() => false);
    }

    // The captions wait for the texts, which come after "startuj".
    onPoczatekPokazu: podpisy = Zegary.czynnosci(tekst(9), wlasneTeksty[4], czasy.length)

    // Turns the hour (wiersz 0) or the minutes (wiersz 1) of a clock a step.
    function zmien(zegar, wiersz, krok) {
        if (faza !== "odpowiedz" || wstrzymany || zegar < 0 || zegar >= ustawione.length)
            return;
        var u = ustawione.slice();
        var teraz = u[zegar];
        u[zegar] = wiersz === 0
            ? { godzina: Zegary.nastepnaGodzina(teraz.godzina, krok), minuty: teraz.minuty }
            : { godzina: teraz.godzina, minuty: wierszeZegara > 1 ? Zegary.nastepneMinuty(teraz.minuty, krok, dokladnosc) : 0 };
        ustawione = u;
        if (!ruszone[zegar]) {
            var r = ruszone.slice();
            r[zegar] = true;
            ruszone = r;
        }
    }

    // The clock and row of a keyboard highlight, in reading order of the answer.
    function zegarNaMiejscu(miejsce) { return miejsca.indexOf(miejsce); }
    function zmienWyrozniony(krok) {
        if (wyrozniony < 0)
            return;
        zmien(zegarNaMiejscu(Math.floor(wyrozniony / wierszeZegara)), wyrozniony % wierszeZegara, krok);
    }

    onKlawiszZnaku: (znak) => {
        if (znak === "+" || znak === "=")
            zmienWyrozniony(1);
        else if (znak === "-" || znak === "_")
            zmienWyrozniony(-1);
    }
    onKlawiszWybierz: (indeks) => zmienWyrozniony(1)

    function ustaw(zegar, godzina, minuty) {
        while (faza === "odpowiedz" && ustawione[zegar].godzina !== godzina)
            zmien(zegar, 0, 1);
        while (faza === "odpowiedz" && wierszeZegara > 1 && ustawione[zegar].minuty !== minuty)
            zmien(zegar, 1, 1);
    }

    function testOdpowiedz(poprawna) {
        var dobrze = String(poprawna) === "1" || String(poprawna) === "true";
        for (var i = 0; i < czasy.length; ++i) {
            var c = czasy[i];
            if (dobrze)
                ustaw(i, c.godzina, c.minuty);
            else
                ustaw(i, Zegary.zlaGodzina(c.godzina), Zegary.nastepneMinuty(c.minuty, 1, dokladnosc));
        }
    }

    // --- Layout: a grid of cells, each a caption, a clock and what goes under it

    readonly property int kolumny: Zegary.kolumny(czasy.length)
    readonly property int rzedy: Math.max(1, Math.ceil(czasy.length / kolumny))
    readonly property int odstep: 16
    // The review keeps clear of the assistant in the top right corner.
    readonly property rect obszar: faza === "wynik" ? Qt.rect(20, 122, 570, 466)
                                 : faza === "pokaz" ? Qt.rect(20, 100, 860, 410)
                                 : Qt.rect(20, 100, 860, 488)
    readonly property real szerokoscKomorki: (obszar.width - (kolumny - 1) * odstep) / kolumny
    readonly property real wysokoscKomorki: (obszar.height - (rzedy - 1) * odstep) / rzedy
    readonly property int wysokoscPodpisu: 34
    readonly property int wysokoscWiersza: 42
    readonly property int podTarcza: faza === "wynik" ? 46 : poZmianie ? wierszeZegara * wysokoscWiersza + 8 : 4
    readonly property real bokTarczy: Math.max(60, Math.min(230, szerokoscKomorki - 16,
                                                             wysokoscKomorki - wysokoscPodpisu - podTarcza - 8))

    function xMiejsca(miejsce) {
        var k = miejsce % kolumny;
        var r = Math.floor(miejsce / kolumny);
        var wRzedzie = Math.min(kolumny, czasy.length - r * kolumny);
        return obszar.x + (kolumny - wRzedzie) * (szerokoscKomorki + odstep) / 2 + k * (szerokoscKomorki + odstep);
    }
    function yMiejsca(miejsce) {
        return obszar.y + Math.floor(miejsce / kolumny) * (wysokoscKomorki + odstep);
    }

    Repeater {
        model: gra.czasy.length
        Item {
            id: komorka
            required property int index
            readonly property int miejsce: gra.poZmianie ? (gra.miejsca[index] ?? index) : index
            readonly property var czas: gra.czasy[index] ?? { godzina: 12, minuty: 0 }
            readonly property var ustawiony: gra.ustawione[index] ?? { godzina: 12, minuty: 0 }
            readonly property bool trafiony: Zegary.zgodny(czas, ustawiony)
            readonly property real wysokoscTresci: gra.wysokoscPodpisu + gra.bokTarczy + gra.podTarcza

            objectName: "zegar" + index
            x: gra.xMiejsca(miejsce)
            y: gra.yMiejsca(miejsce)
            width: gra.szerokoscKomorki
            height: gra.wysokoscKomorki
            Behavior on x { NumberAnimation { duration: 600; easing.type: Easing.InOutCubic } }
            Behavior on y { NumberAnimation { duration: 600; easing.type: Easing.InOutCubic } }

            Column {
                width: parent.width
                y: Math.max(0, (komorka.height - komorka.wysokoscTresci) / 2)
                spacing: 0

                Rectangle {
                    // the caption: a paper label
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(komorka.width, podpis.implicitWidth + 28)
                    height: gra.wysokoscPodpisu - 6
                    radius: 8
                    color: Styl.papier
                    border.width: 2
                    border.color: Styl.papierCien
                    Text {
                        id: podpis
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: gra.podpisy[komorka.index] ?? ""
                        color: gra.kolorPisma
                        font.family: gra.czcionka
                        font.bold: true
                        font.pixelSize: 19
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 11
                    }
                }

                Item { width: 1; height: 6 }

                ZegaryTarcza {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: gra.bokTarczy
                    godzina: gra.faza === "pokaz" ? komorka.czas.godzina : komorka.ustawiony.godzina
                    minuty: gra.faza === "pokaz" ? komorka.czas.minuty : komorka.ustawiony.minuty
                    wskazowki: gra.faza !== "ukrycie"
                    cyfry: gra.cyfryNaTarczy
                    czcionka: gra.czcionka
                    kolorPisma: gra.kolorPisma
                    stan: gra.faza === "wynik" ? (komorka.trafiony ? "dobrze" : "zle") : ""
                    wzorGodzina: komorka.czas.godzina
                    wzorMinuty: komorka.czas.minuty
                    Behavior on width { NumberAnimation { duration: Styl.srednio; easing.type: Easing.OutCubic } }
                }

                Item { width: 1; height: 8 }

                Repeater {
                    // the hour and minute rows of the answer
                    model: gra.faza === "odpowiedz" ? gra.wierszeZegara : 0
                    ZegaryWiersz {
                        required property int index
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(komorka.width, 230)
                        height: gra.wysokoscWiersza
                        tekst: gra.tekst(7 + index)
                        kolorZnaku: index === 0 ? gra.kolorPisma : "#D2572B"
                        wyrozniony: gra.wyrozniony === komorka.miejsce * gra.wierszeZegara + index
                        enabled: !gra.wstrzymany
                        onZmiana: (krok) => gra.zmien(komorka.index, index, krok)
                    }
                }

                Row {
                    // the review: the time set, and the right one beside a wrong one
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: gra.faza === "wynik"
                    spacing: 10
                    Text {
                        text: Zegary.napis(komorka.ustawiony.godzina, komorka.ustawiony.minuty)
                        color: komorka.trafiony ? Styl.dobrze : Styl.zle
                        font.family: Styl.pismo
                        font.bold: true
                        font.pixelSize: 24
                        font.strikeout: !komorka.trafiony
                    }
                    Rectangle {
                        visible: !komorka.trafiony
                        width: poprawna.implicitWidth + 20
                        height: 32
                        radius: 16
                        color: Styl.dobrze
                        Text {
                            id: poprawna
                            anchors.centerIn: parent
                            text: "✓ " + Zegary.napis(komorka.czas.godzina, komorka.czas.minuty)
                            color: "#FFFFFF"
                            font.family: Styl.pismo
                            font.bold: true
                            font.pixelSize: 20
                        }
                    }
                }
            }
        }
    }
}
