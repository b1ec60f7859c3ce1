import QtQuick
import "../kit"
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "pary.js" as Pary

// Exercise 2, "Pary obrazków": cards lie face up for a moment, turn face
// down, and the player turns two at a time to find every pair. The game ends
// by itself with the last pair, or when the clock runs out.
//
// Test entry point: testOdpowiedz(poprawna) turns the cards through the same
// path as a click, during the game. "1" turns them pair by pair and wins.
// Anything else makes one miss more than allowed and then lets the time run
// out at once, the way the clock ends a game at 0. It returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Zapamiętaj, gdzie leżą obrazki", "Odkrywaj po dwie karty i szukaj par", "Pary:", "Pomyłki:"]
    asystentX: 600
    asystentY: 300

    // Options
    property int liczbaPar: 6
    property int podglad: 3              // seconds the cards lie face up; 0: no preview
    property int pomylki: 8              // misses allowed for a win
    property string obrazki: "figury"

    function set_liczbaPar(v) { liczbaPar = Opcje.liczba(v, liczbaPar, 2, 15); }
    function set_podglad(v) { podglad = Opcje.liczba(v, podglad, 0, 10); }
    function set_pomylki(v) { pomylki = Opcje.liczba(v, pomylki, 0, 30); }
    function set_obrazki(v) { obrazki = Opcje.wybor(v, ["figury", "buzki", "cyfry", "litery"], obrazki); }

    // The game
    property var wzory: []               // the pictures, by number
    property var stol: Pary.nowyStol([])
    property int numerPomylki: 0         // the miss whose turning back is awaited
    readonly property int ileKart: stol.karty.length
    readonly property int znalezione: Pary.znalezionePary(stol)

    maPrzyciskPamietam: podglad > 0
    czasPokazu: podglad * 1000
    czasUkrycia: podglad > 0 ? 600 : 700
    liczbaWyborow: ileKart
    werdykt: Pary.werdykt(stol, pomylki)

    onPrzygotowanie: {
        wzory = Pary.obrazki(obrazki, liczbaPar);
        stol = Pary.nowyStol(Pary.rozdaj(wzory.length));
    }

    onPoczatekPokazu: {
        if (podglad === 0)
            zakonczPokaz();
    }

    function odkryj(indeks) {
        if (faza !== "odpowiedz" || wstrzymany)
            return;
        var ruch = Pary.odkryj(stol, Number(indeks));
        stol = ruch.stol;
        if (ruch.zdarzenie === "pomylka") {
            var ktora = ++numerPomylki;
            poCzasie(1000, () => {
                if (ktora === numerPomylki)
                    stol = Pary.zakryj(stol);
            });
        } else if (ruch.zdarzenie === "para" && znalezione * 2 === ileKart) {
            zakoncz();
        }
    }

    function testOdpowiedz(poprawna) {
        if (faza !== "odpowiedz")
            return;
        if (String(poprawna) === "1" || String(poprawna) === "true") {
            var kolejnosc = Pary.kolejnoscPar(stol.karty);
            for (var i = 0; i < kolejnosc.length; ++i)
                odkryj(kolejnosc[i]);
            return;
        }
        var rozne = Pary.rozneKarty(stol.karty);
        for (var m = stol.pomylki; m <= pomylki && rozne.length === 2; ++m) {
            odkryj(rozne[0]);
            odkryj(rozne[1]);
        }
        koniecCzasu = true;
        zakoncz();
    }

    onKlawiszWybierz: (indeks) => odkryj(indeks)

    // --- What a card shows ------------------------------------------------------

    // Face up in the preview, when found or turned, and all in the review;
    // a pause turns every card that is not found face down.
    function odkryta(indeks) {
        if (faza === "wynik")
            return true;
        if (stol.znalezione[indeks])
            return true;
        if (wstrzymany)
            return false;
        return faza === "pokaz" || stol.odkryte.indexOf(indeks) >= 0;
    }

    function stanKarty(indeks) {
        if (stol.znalezione[indeks])
            return "dobrze";
        if (faza === "wynik")
            return "brak";
        return stol.odkryte.length === 2 && stol.odkryte.indexOf(indeks) >= 0 ? "zle" : "";
    }

    // --- The counters ------------------------------------------------------------

    component Licznik: Rectangle {
        id: licznik
        property string etykieta: ""
        property string wartosc: ""
        property color kolorWartosci: Styl.atrament
        width: tresc.implicitWidth + 36
        height: 44
        radius: 12
        color: Styl.papier
        border.width: 2
        border.color: Styl.papierCien

        Row {
            id: tresc
            anchors.centerIn: parent
            spacing: 10
            Text {
                text: licznik.etykieta
                color: Styl.tusz
                font.family: Styl.pismo
                font.bold: true
                font.pixelSize: 22
            }
            Text {
                text: licznik.wartosc
                color: licznik.kolorWartosci
                font.family: Styl.pismo
                font.bold: true
                font.pixelSize: 22
                Behavior on color { ColorAnimation { duration: Styl.srednio } }
                onTextChanged: skok.restart()
                SequentialAnimation on scale {
                    id: skok
                    running: false
                    NumberAnimation { to: 1.3; duration: 110; easing.type: Easing.OutQuad }
                    NumberAnimation { to: 1; duration: 200; easing.type: Easing.OutBack }
                }
            }
        }
    }

    // Above the table while playing; in the review, in the free top right
    // corner, clear of the verdict and of the assistant below.
    Grid {
        objectName: "liczniki"
        columns: gra.wPrzegladzie ? 1 : 2
        x: gra.wPrzegladzie ? 610 : 20
        y: gra.wPrzegladzie ? (gra.koniecCzasu ? 190 : 154) : 98
        spacing: 14
        visible: gra.faza === "odpowiedz" || gra.faza === "wynik" || gra.faza === "ukrycie"
        Licznik {
            objectName: "licznikPar"
            etykieta: gra.tekst(7)
            wartosc: gra.znalezione + " / " + gra.ileKart / 2
            kolorWartosci: gra.znalezione * 2 === gra.ileKart ? Styl.dobrze : Styl.atrament
        }
        Licznik {
            objectName: "licznikPomylek"
            etykieta: gra.tekst(8)
            wartosc: gra.stol.pomylki + " / " + gra.pomylki
            kolorWartosci: gra.stol.pomylki > gra.pomylki ? Styl.zle : Styl.atrament
        }
    }

    // --- The table ------------------------------------------------------------------

    Item {
        id: plansza
        objectName: "plansza"
        readonly property int odstep: 12
        readonly property int gora: 154
        readonly property var uklad: Pary.uklad(gra.ileKart, 860, 580 - gora, odstep)
        width: uklad.kolumny * uklad.szer + (uklad.kolumny - 1) * odstep
        height: uklad.wiersze * uklad.wys + (uklad.wiersze - 1) * odstep
        // in the review the table shrinks into the left part, leaving the
        // assistant's corner, bottom right, free
        readonly property int goraPrzegladu: gra.koniecCzasu ? 212 : 154
        readonly property real skalaPrzegladu: Math.min(1, 560 / width, (586 - goraPrzegladu) / height)
        readonly property real xGry: (gra.width - width) / 2
        readonly property real yGry: gora + (580 - gora - height) / 2
        readonly property real xPrzegladu: 20 + (560 - width * skalaPrzegladu) / 2
        property real doPrzegladu: gra.wPrzegladzie ? 1 : 0
        Behavior on doPrzegladu { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }
        transformOrigin: Item.TopLeft
        scale: 1 + (skalaPrzegladu - 1) * doPrzegladu
        x: xGry + (xPrzegladu - xGry) * doPrzegladu
        y: yGry + (goraPrzegladu - yGry) * doPrzegladu

        Repeater {
            model: gra.ileKart
            Karta {
                id: karta
                required property int index
                readonly property int kolumna: index % plansza.uklad.kolumny
                readonly property int wiersz: Math.floor(index / plansza.uklad.kolumny)
                // the last row, when short, stands in the middle
                readonly property int wOstatnim: gra.ileKart - wiersz * plansza.uklad.kolumny
                readonly property real przesuniecie: wOstatnim < plansza.uklad.kolumny
                                                     ? (plansza.uklad.kolumny - wOstatnim) * (width + plansza.odstep) / 2 : 0
                objectName: "karta" + index
                width: plansza.uklad.szer
                height: plansza.uklad.wys
                x: przesuniecie + kolumna * (width + plansza.odstep)
                y: wiersz * (height + plansza.odstep)
                odkryta: gra.odkryta(index)
                stan: gra.stanKarty(index)
                wyrozniona: gra.faza === "odpowiedz" && gra.wyrozniony === index
                onKlikniety: gra.odkryj(index)

                // dealt onto the table one after another
                opacity: 0
                Component.onCompleted: rozdanie.start()
                SequentialAnimation {
                    id: rozdanie
                    PauseAnimation { duration: karta.index * 15 }
                    NumberAnimation { target: karta; property: "opacity"; to: 1; duration: Styl.srednio }
                }

                ParyObrazek {
                    anchors.fill: parent
                    anchors.margins: Math.round(parent.width * 0.1)
                    obrazek: gra.wzory[gra.stol.karty[karta.index]] || null
                }
            }
        }
    }
}
