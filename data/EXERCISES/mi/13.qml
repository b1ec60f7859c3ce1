import QtQuick
import "../kit"
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "daty.js" as Daty

// Exercise 13, "Daty i wydarzenia": tear-off calendar cards name events
// with their dates; then the player gives each event's date, choosing one of
// four chips or typing its digits.
//
// Test entry point: testOdpowiedz(poprawna) gives every event its own date
// ("1") or a wrong one (anything else): it clicks the chip, or picks the
// event, clears its boxes and types the digits, through the same path as the
// mouse and the keypad, during the answer phase. It returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Zapamiętaj, kiedy co się wydarzyło", "Kiedy to było?", "Usuń",
                   "stycznia,lutego,marca,kwietnia,maja,czerwca,lipca,sierpnia,września,października,listopada,grudnia",
                   "Urodziny babci,Wycieczka do zoo,Bal przebierańców,Mecz piłki nożnej,Koncert w szkole,Przeprowadzka,Wyjazd nad morze,Ślub cioci"]
    asystentX: 600
    asystentY: 0

    // Options
    property int liczbaWydarzen: 3
    property string formatDaty: "dm"
    property string sposobOdpowiedzi: "wybor"
    property int sekundyPokazu: 16

    function set_liczbaWydarzen(v) { liczbaWydarzen = Opcje.liczba(v, liczbaWydarzen, 1, 8); }
    function set_formatDaty(v) { formatDaty = Opcje.wybor(v, ["dm", "r", "dmr"], formatDaty); }
    function set_sposobOdpowiedzi(v) { sposobOdpowiedzi = Opcje.wybor(v, ["wybor", "wpisz"], sposobOdpowiedzi); }
    function set_czasPokazu(v) { sekundyPokazu = Opcje.liczba(v, sekundyPokazu, 1, 100); }

    // The game
    property var pozycje: []            // { wydarzenie, data, opcje }, in the order of the show
    property var kolejnosc: []          // the events in the answer's order
    property var wybrane: []            // "wybor": the chip chosen per place, -1 none
    property var wpisane: []            // "wpisz": the digits typed per place
    property int biezace: 0             // "wpisz": the place the digits go to

    readonly property bool wybor: sposobOdpowiedzi === "wybor"
    readonly property var nazwyMiesiecy: Daty.miesiace(tekst(8))
    readonly property int cyfrDaty: formatDaty === "dmr" ? 8 : 4
    readonly property var oceny: kolejnosc.map((k, m) => wybor
        ? wybrane[m] >= 0 && Daty.klucz(pozycje[k].opcje[wybrane[m]], formatDaty) === Daty.klucz(pozycje[k].data, formatDaty)
        : Daty.zgodne(wpisane[m] || [], Daty.cyfryDaty(pozycje[k].data, formatDaty)))

    maPrzyciskPamietam: true
    czasPokazu: sekundyPokazu * 1000
    czasUkrycia: 700
    liczbaWyborow: wybor ? kolejnosc.length * 4 : 0
    odpowiedzGotowa: kolejnosc.length > 0 && (wybor ? wybrane.every((w) => w >= 0)
                                                    : wpisane.every((w) => w.length === cyfrDaty))
    werdykt: Daty.werdykt(oceny)

    onPrzygotowanie: {
        var zadanie = Daty.zadanie(liczbaWydarzen, formatDaty, Daty.wydarzenia(tekst(9), liczbaWydarzen));
        pozycje = zadanie.pozycje;
        kolejnosc = zadanie.kolejnosc;
        wybrane = kolejnosc.map(() => -1);
        wpisane = kolejnosc.map(() => []);
        biezace = 0;
    }

    function mozna() {
        return faza === "odpowiedz" && !wstrzymany;
    }

    // The longest date on any chip: every chip is written in the size that
    // one needs, so no date looks smaller than its neighbours.
    readonly property string najdluzszaOpcja: {
        var najdluzsza = "";
        for (var k = 0; k < pozycje.length; ++k)
            for (var o = 0; o < pozycje[k].opcje.length; ++o) {
                var t = tekstDaty(pozycje[k].opcje[o], true);
                if (t.length > najdluzsza.length)
                    najdluzsza = t;
            }
        return najdluzsza;
    }

    function tekstDaty(data, slownie) {
        return Daty.tekstDaty(data, formatDaty, slownie, nazwyMiesiecy);
    }

    // --- Choosing ---------------------------------------------------------------

    function wybierz(miejsce, opcja) {
        if (!mozna() || !wybor || miejsce < 0 || miejsce >= kolejnosc.length || opcja < 0 || opcja > 3)
            return;
        var w = wybrane.slice();
        w[miejsce] = opcja;
        wybrane = w;
    }

    onKlawiszWybierz: (indeks) => wybierz(Math.floor(indeks / 4), indeks % 4)

    // --- Typing -------------------------------------------------------------------

    function wpisz(cyfra) {
        if (!mozna() || wybor || wpisane[biezace].length >= cyfrDaty)
            return;
        var w = wpisane.slice();
        w[biezace] = w[biezace].concat([cyfra]);
        wpisane = w;
        if (w[biezace].length === cyfrDaty) {
            for (var krok = 1; krok < w.length; ++krok) {
                var i = (biezace + krok) % w.length;
                if (w[i].length < cyfrDaty) {
                    biezace = i;
                    return;
                }
            }
        }
    }

    // Deletes in the framed date; from an empty one it steps back a date.
    function cofnij() {
        if (!mozna() || wybor)
            return;
        if (wpisane[biezace].length === 0 && biezace > 0)
            biezace = biezace - 1;
        if (wpisane[biezace].length === 0)
            return;
        var w = wpisane.slice();
        w[biezace] = w[biezace].slice(0, w[biezace].length - 1);
        wpisane = w;
    }

    function wybierzPozycje(miejsce) {
        if (mozna() && !wybor && miejsce >= 0 && miejsce < kolejnosc.length)
            biezace = miejsce;
    }

    onKlawiszCyfry: (cyfra) => wpisz(cyfra)
    onKlawiszCofnij: cofnij()

    function testOdpowiedz(poprawna) {
        var dobrze = String(poprawna) === "1" || String(poprawna) === "true";
        for (var m = 0; m < kolejnosc.length; ++m) {
            var pozycja = pozycje[kolejnosc[m]];
            if (wybor) {
                for (var o = 0; o < 4; ++o) {
                    var trafna = Daty.klucz(pozycja.opcje[o], formatDaty) === Daty.klucz(pozycja.data, formatDaty);
                    if (trafna === dobrze) {
                        wybierz(m, o);
                        break;
                    }
                }
            } else {
                wybierzPozycje(m);
                while (mozna() && wpisane[m].length > 0)
                    cofnij();
                var cyfry = Daty.cyfryDaty(pozycja.data, formatDaty);
                for (var i = 0; i < cyfry.length; ++i)
                    wpisz(dobrze ? cyfry[i] : (cyfry[i] + 1) % 10);
            }
        }
    }

    // --- The calendar cards of the show -------------------------------------------

    Column {
        id: kalendarz
        objectName: "kalendarz"
        readonly property int kolumny: gra.pozycje.length <= 4 ? Math.max(1, gra.pozycje.length) : Math.ceil(gra.pozycje.length / 2)
        readonly property int rzedy: Math.ceil(gra.pozycje.length / kolumny)
        readonly property int szerokoscKarty: Math.min(200, Math.floor((840 - (kolumny - 1) * 20) / kolumny))
        readonly property int wysokoscKarty: rzedy > 1 ? 192 : 280
        spacing: 14
        anchors.horizontalCenter: parent.horizontalCenter
        y: rzedy > 1 ? 106 : 150
        visible: gra.faza === "pokaz" || gra.faza === "ukrycie"

        Repeater {
            // each row centred, the shorter one too
            model: kalendarz.rzedy
            Row {
                id: rzad
                required property int index
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20
                Repeater {
                    model: gra.pozycje.slice(rzad.index * kalendarz.kolumny, (rzad.index + 1) * kalendarz.kolumny)
                    Karta {
                        required property var modelData
                        width: kalendarz.szerokoscKarty
                        height: kalendarz.wysokoscKarty
                        odkryta: gra.faza === "pokaz"

                        Rectangle {
                            // the red top of a tear-off calendar, with its two rings
                            width: parent.width
                            height: 36
                            radius: 10
                            color: "#D9534F"
                            Rectangle {
                                y: 20
                                width: parent.width
                                height: 16
                                color: "#D9534F"
                            }
                            Repeater {
                                model: 2
                                Rectangle {
                                    required property int index
                                    x: parent.width * (index === 0 ? 0.25 : 0.75) - 7
                                    y: 10
                                    width: 14
                                    height: 14
                                    radius: 7
                                    color: Styl.papier
                                    border.width: 2
                                    border.color: "#9E2F2B"
                                }
                            }
                        }
                        Text {
                            x: 8
                            y: 44
                            width: parent.width - 16
                            height: kalendarz.rzedy > 1 ? 58 : 110
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.WordWrap
                            text: gra.tekstDaty(modelData.data, gra.wybor)
                            color: gra.kolorPisma
                            font.family: gra.czcionka
                            font.bold: true
                            font.pixelSize: kalendarz.rzedy > 1 ? 26 : 36
                            fontSizeMode: Text.Fit
                            minimumPixelSize: 13
                        }
                        Rectangle {
                            x: 14
                            y: kalendarz.rzedy > 1 ? 108 : 164
                            width: parent.width - 28
                            height: 2
                            color: Styl.papierCien
                        }
                        Text {
                            x: 8
                            y: kalendarz.rzedy > 1 ? 114 : 172
                            width: parent.width - 16
                            height: parent.height - y - 8
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.WordWrap
                            text: modelData.wydarzenie
                            color: Styl.tusz
                            font.family: Styl.pismo
                            font.bold: true
                            font.pixelSize: kalendarz.rzedy > 1 ? 18 : 22
                            fontSizeMode: Text.Fit
                            minimumPixelSize: 11
                        }
                    }
                }
            }
        }
    }

    // --- The answer: one row per event ---------------------------------------------

    Column {
        id: odpowiedzi
        objectName: "odpowiedzi"
        readonly property int dol: gra.wybor ? 588 : 452
        readonly property int wysokosc: Math.min(74, Math.floor((dol - 104) / Math.max(1, gra.kolejnosc.length)))
        x: 20
        y: 104 + Math.max(0, (dol - 104 - height) / 2)
        visible: gra.faza === "odpowiedz"
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }

        Repeater {
            model: gra.kolejnosc
            Item {
                id: wiersz
                required property int modelData
                required property int index
                readonly property var pozycja: gra.pozycje[modelData]
                readonly property bool ramka: !gra.wybor && gra.biezace === index
                width: 860
                height: odpowiedzi.wysokosc

                Rectangle {
                    y: 3
                    width: parent.width
                    height: parent.height - 6
                    radius: 10
                    color: wiersz.ramka ? "#FFF3C4" : Styl.papier
                    border.width: wiersz.ramka ? 3 : 1
                    border.color: wiersz.ramka ? Styl.wyroznienie : Styl.papierCien
                    Behavior on color { ColorAnimation { duration: Styl.krotko } }
                }
                Text {
                    x: 16
                    width: 200
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    text: wiersz.pozycja.wydarzenie
                    color: Styl.tusz
                    font.family: Styl.pismo
                    font.bold: true
                    font.pixelSize: 20
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 11
                }

                Row {
                    // four dates to choose from
                    x: 224
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    visible: gra.wybor
                    Repeater {
                        model: gra.wybor ? wiersz.pozycja.opcje : []
                        Slowo {
                            required property var modelData
                            required property int index
                            width: 150
                            height: Math.min(50, odpowiedzi.wysokosc - 14)
                            tekst: gra.tekstDaty(modelData, true)
                            wzorzec: gra.najdluzszaOpcja
                            czcionka: gra.czcionka
                            kolorPisma: gra.kolorPisma
                            zaznaczone: gra.wybrane[wiersz.index] === index
                            wyrozniony: gra.wyrozniony === wiersz.index * 4 + index
                            onKlikniety: gra.wybierz(wiersz.index, index)
                        }
                    }
                }

                Row {
                    // the boxes of the typed date, with the dots between
                    id: pudelka
                    readonly property int bok: Math.min(40, odpowiedzi.wysokosc - 14)
                    x: 300
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    visible: !gra.wybor
                    Repeater {
                        model: gra.wybor ? 0 : gra.cyfrDaty
                        Row {
                            id: pudelko
                            required property int index
                            readonly property var cyfry: gra.wpisane[wiersz.index] || []
                            spacing: 4
                            Rectangle {
                                width: Math.round(pudelka.bok * 0.85)
                                height: pudelka.bok
                                radius: 5
                                color: Styl.papier
                                border.width: wiersz.ramka && pudelko.index === pudelko.cyfry.length ? 3 : 2
                                border.color: wiersz.ramka && pudelko.index === pudelko.cyfry.length ? Styl.wyroznienie : Styl.papierCien
                                Text {
                                    anchors.centerIn: parent
                                    text: pudelko.index < pudelko.cyfry.length ? String(pudelko.cyfry[pudelko.index]) : ""
                                    color: gra.kolorPisma
                                    font.family: gra.czcionka
                                    font.bold: true
                                    font.pixelSize: Math.round(pudelka.bok * 0.7)
                                }
                            }
                            Text {
                                visible: Daty.kropkaPo(pudelko.index, gra.formatDaty)
                                height: pudelka.bok
                                verticalAlignment: Text.AlignBottom
                                text: "."
                                color: Styl.tusz
                                font.family: Styl.pismo
                                font.bold: true
                                font.pixelSize: Math.round(pudelka.bok * 0.7)
                            }
                        }
                    }
                }

                MouseArea {
                    // a click on a typed row frames it
                    anchors.fill: parent
                    enabled: !gra.wybor
                    cursorShape: Qt.PointingHandCursor
                    onClicked: gra.wybierzPozycje(wiersz.index)
                }
            }
        }
    }

    PanelCyfr {
        objectName: "panel"
        bok: 54
        x: (gra.width - width) / 2
        y: gra.faza === "odpowiedz" ? 462 : 500
        opacity: gra.faza === "odpowiedz" && !gra.wybor ? 1 : 0
        visible: opacity > 0
        enabled: gra.faza === "odpowiedz" && !gra.wstrzymany
        tekstUsun: gra.tekst(7)
        Behavior on y { NumberAnimation { duration: Styl.srednio; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }
        onCyfra: (cyfra) => gra.wpisz(cyfra)
        onUsun: gra.cofnij()
    }

    // --- The review, clear of the assistant's top-right corner ------------------------

    Column {
        id: przeglad
        objectName: "przeglad"
        readonly property int gora: gra.koniecCzasu ? 212 : 126
        readonly property int wysokosc: Math.min(66, Math.floor((588 - gora) / Math.max(1, gra.kolejnosc.length)))
        x: 24
        y: gora
        visible: gra.faza === "wynik"
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }

        Repeater {
            model: gra.faza === "wynik" ? gra.kolejnosc : []
            Item {
                id: ocena
                required property int modelData
                required property int index
                readonly property var pozycja: gra.pozycje[modelData]
                readonly property bool dobrze: gra.oceny[index] === true
                readonly property string odpowiedz: gra.wybor
                    ? (gra.wybrane[index] >= 0 ? gra.tekstDaty(pozycja.opcje[gra.wybrane[index]], true) : "")
                    : Daty.tekstCyfr(gra.wpisane[index] || [], gra.formatDaty)
                width: 560
                height: przeglad.wysokosc

                Text {
                    width: 190
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    text: ocena.pozycja.wydarzenie
                    color: Styl.tusz
                    font.family: Styl.pismo
                    font.bold: true
                    font.pixelSize: 18
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 10
                }
                Slowo {
                    x: 196
                    anchors.verticalCenter: parent.verticalCenter
                    width: 178
                    height: Math.min(48, przeglad.wysokosc - 10)
                    tekst: ocena.odpowiedz !== "" ? ocena.odpowiedz : "–"
                    wzorzec: gra.najdluzszaOpcja
                    czcionka: gra.czcionka
                    kolorPisma: gra.kolorPisma
                    stan: ocena.dobrze ? "dobrze" : "zle"
                }
                Text {
                    // the right date beside a wrong one
                    objectName: "poprawka"
                    x: 386
                    width: 174
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    visible: !ocena.dobrze
                    text: "✓ " + gra.tekstDaty(ocena.pozycja.data, gra.wybor)
                    color: Styl.dobrze
                    font.family: gra.czcionka
                    font.bold: true
                    font.pixelSize: 20
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                }
            }
        }
    }
}
