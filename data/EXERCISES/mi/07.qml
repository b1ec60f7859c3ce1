import QtQuick
import "../kit"
import "../kit/siatka.js" as Siatka
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "kolejnosc.js" as Kolejnosc

// Exercise 7, "Kolejność kart": a row of picture cards is shown, then the
// cards slide together, are shuffled and dealt out below; the player lays
// them back into the empty frames in the order they were shown.
//
// Test entry point: testOdpowiedz(poprawna) sends every placed card back and
// lays the cards into the frames in their order ("1") or each one frame too
// early, so that none is in its place (anything else), through the same path
// as a click, during the answer phase. It returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Zapamiętaj kolejność kart", "Ułóż karty w tej samej kolejności"]
    asystentX: 600
    asystentY: 0

    // Options
    property int liczbaKart: 5
    property int sekundyPokazu: 12
    property string obrazki: "figury"

    function set_liczbaKart(v) { liczbaKart = Opcje.liczba(v, liczbaKart, 3, 10); }
    function set_czasPokazu(v) { sekundyPokazu = Opcje.liczba(v, sekundyPokazu, 1, 100); }
    function set_obrazki(v) { obrazki = Opcje.wybor(v, ["figury", "buzki", "cyfry", "litery"], obrazki); }

    // The game: card k belongs in frame k.
    property var karty: []
    property var rozsypane: []          // the cards below, slot by slot
    property var ramki: []              // the card in each frame, -1 empty
    property var stos: []               // the placed cards, the last one last
    property bool rozlozone: false      // the hide phase has dealt the cards out
    readonly property int n: karty.length
    readonly property var wPuli: rozsypane.filter((k) => ramki.indexOf(k) < 0)
    readonly property var oceny: Kolejnosc.oceny(ramki)

    maPrzyciskPamietam: true
    czasPokazu: sekundyPokazu * 1000
    czasUkrycia: 1100
    liczbaWyborow: wPuli.length
    odpowiedzGotowa: n > 0 && Kolejnosc.pierwszaWolna(ramki) < 0
    werdykt: Kolejnosc.werdykt(ramki)

    onPrzygotowanie: {
        karty = Kolejnosc.karty(liczbaKart, obrazki);
        rozsypane = Kolejnosc.rozsypka(karty.length);
        ramki = karty.map(() => -1);
        stos = [];
        rozlozone = false;
    }

    onPoczatekUkrycia: poCzasie(520, () => { rozlozone = true; })

    function poloz(k) {
        if (faza !== "odpowiedz" || wstrzymany || ramki.indexOf(k) >= 0)
            return;
        var wolna = Kolejnosc.pierwszaWolna(ramki);
        if (wolna < 0)
            return;
        var r = ramki.slice();
        r[wolna] = k;
        ramki = r;
        stos = stos.concat([k]);
    }

    function zwroc(k) {
        var miejsce = ramki.indexOf(k);
        if (faza !== "odpowiedz" || wstrzymany || miejsce < 0)
            return;
        var r = ramki.slice();
        r[miejsce] = -1;
        ramki = r;
        stos = stos.filter((s) => s !== k);
    }

    function kliknij(k) {
        if (ramki.indexOf(k) >= 0)
            zwroc(k);
        else
            poloz(k);
    }

    function cofnij() {
        if (stos.length > 0)
            zwroc(stos[stos.length - 1]);
    }

    function testOdpowiedz(poprawna) {
        var dobrze = String(poprawna) === "1" || String(poprawna) === "true";
        while (stos.length > 0 && faza === "odpowiedz" && !wstrzymany)
            cofnij();
        for (var i = 0; i < n; ++i)
            poloz(dobrze ? i : (i + 1) % n);
    }

    onKlawiszWybierz: (indeks) => poloz(wPuli[indeks])
    onKlawiszCofnij: cofnij()

    // --- Layout ------------------------------------------------------------

    readonly property bool dwaRzedy: n > 6
    readonly property int kolumny: Kolejnosc.kolumny(n)
    readonly property int szer: dwaRzedy ? 84 : 110
    readonly property int wys: dwaRzedy ? 105 : 138
    readonly property int odstep: dwaRzedy ? 14 : 16
    readonly property int goraRamek: dwaRzedy ? 110 : 130
    readonly property int goraPuli: dwaRzedy ? 358 : 352
    // The review keeps clear of the assistant's corner.
    readonly property int srodekPrzegladu: asystentZLewej ? 590 : 310
    readonly property int szerPrzegladu: 80
    readonly property int wysPrzegladu: 100
    readonly property int goraPrzegladu: dwaRzedy ? 140 : 200

    function ramka(j) {
        return Siatka.miejsce(j, n, kolumny, szer, wys, odstep, 10, gra.width / 2, goraRamek);
    }
    function slot(s) {
        return Siatka.miejsce(s, n, kolumny, szer, wys, odstep, 10, gra.width / 2, goraPuli);
    }
    function miejscePrzegladu(j) {
        return Siatka.miejsce(j, n, kolumny, szerPrzegladu, wysPrzegladu, 16, 90, srodekPrzegladu, goraPrzegladu);
    }

    // Where card k lies now.
    function polozenie(k) {
        if (faza === "czeka" || faza === "pokaz")
            return ramka(k);
        if (faza === "ukrycie" && !rozlozone)
            return { x: gra.width / 2 - szer / 2 + (k % 3 - 1) * 3, y: goraPuli - k * 2 };
        var j = ramki.indexOf(k);
        if (faza === "wynik")
            return j >= 0 ? miejscePrzegladu(j) : slot(rozsypane.indexOf(k));
        return j >= 0 ? ramka(j) : slot(rozsypane.indexOf(k));
    }

    // --- The table below ---------------------------------------------------

    Rectangle {
        // a green baize tray the cards are dealt onto
        objectName: "taca"
        x: 40
        y: gra.goraPuli - 16
        width: gra.width - 80
        height: (gra.dwaRzedy ? 2 * gra.wys + 10 : gra.wys) + 30
        radius: 18
        color: Styl.tablica
        border.width: 4
        border.color: Styl.drewno
        opacity: gra.faza === "ukrycie" || gra.faza === "odpowiedz" ? 0.9 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }
    }

    Repeater {
        // the frames of the row, numbered
        model: gra.n
        Item {
            id: ramkaMiejsca
            required property int index
            readonly property var p: gra.faza === "wynik" ? gra.miejscePrzegladu(index) : gra.ramka(index)
            readonly property bool pusta: gra.ramki[index] === -1
            x: p.x
            y: p.y
            width: gra.faza === "wynik" ? gra.szerPrzegladu : gra.szer
            height: gra.faza === "wynik" ? gra.wysPrzegladu : gra.wys
            opacity: gra.faza === "pokaz" || gra.faza === "czeka" ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: Styl.srednio } }
            Behavior on x { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }
            Behavior on y { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }

            Rectangle {
                anchors.fill: parent
                radius: 10
                color: gra.faza === "wynik" && ramkaMiejsca.pusta ? Styl.zleTlo : "#14000000"
                border.width: 3
                border.color: gra.faza === "wynik" && ramkaMiejsca.pusta ? Styl.zle : Styl.papierCien
            }
            Text {
                anchors.centerIn: parent
                text: ramkaMiejsca.index + 1
                color: Styl.drewno
                opacity: 0.55
                font.family: Styl.pismo
                font.bold: true
                font.pixelSize: Math.round(parent.height * 0.34)
            }

            Rectangle {
                // the right card, under a wrong place
                objectName: "poprawka"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height + 10
                width: 52
                height: 65
                radius: 8
                color: Styl.papier
                border.width: 3
                border.color: Styl.dobrze
                visible: gra.faza === "wynik" && gra.oceny[ramkaMiejsca.index] === false
                KolejnoscObrazek {
                    anchors.fill: parent
                    anchors.margins: 4
                    karta: gra.karty[ramkaMiejsca.index] || ({})
                    czcionka: gra.czcionka
                    kolorPisma: gra.kolorPisma
                }
            }
        }
    }

    Repeater {
        model: gra.n
        Karta {
            id: karta
            required property int index
            readonly property var p: gra.polozenie(index)
            readonly property int miejsce: gra.ramki.indexOf(index)
            objectName: "karta" + index
            x: p.x
            y: p.y
            z: gra.faza === "ukrycie" && !gra.rozlozone ? index : 0
            width: gra.faza === "wynik" ? gra.szerPrzegladu : gra.szer
            height: gra.faza === "wynik" ? gra.wysPrzegladu : gra.wys
            rotation: gra.faza === "ukrycie" && !gra.rozlozone ? (index % 3 - 1) * 5 : 0
            odkryta: gra.faza !== "ukrycie"
            opacity: gra.faza === "wynik" && miejsce < 0 ? 0 : 1
            visible: opacity > 0
            stan: gra.faza === "wynik" && miejsce >= 0 ? (gra.oceny[miejsce] ? "dobrze" : "zle") : ""
            wyrozniona: gra.faza === "odpowiedz" && gra.wyrozniony >= 0 && gra.wPuli[gra.wyrozniony] === index
            onKlikniety: gra.kliknij(index)

            Behavior on x { NumberAnimation { duration: 400; easing.type: Easing.InOutCubic } }
            Behavior on y { NumberAnimation { duration: 400; easing.type: Easing.InOutCubic } }
            Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.InOutCubic } }
            Behavior on height { NumberAnimation { duration: 400; easing.type: Easing.InOutCubic } }
            Behavior on rotation { NumberAnimation { duration: 300 } }
            Behavior on opacity { NumberAnimation { duration: Styl.srednio } }

            KolejnoscObrazek {
                anchors.fill: parent
                anchors.margins: 8
                karta: gra.karty[karta.index] || ({})
                czcionka: gra.czcionka
                kolorPisma: gra.kolorPisma
            }
        }
    }
}
