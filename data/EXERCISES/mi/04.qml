import QtQuick
import "../kit"
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "slowa.js" as Slowa

// Exercise 4, "Lista słów": a notebook page lists words to remember; then
// the player picks them out among other words of the same list.
//
// Test entry point: testOdpowiedz(poprawna) clears the marks and clicks the
// words of the list ("1"), or as many other words as it can before any word
// of the list (anything else), through the same path as a click, during the
// answer phase. It returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Zapamiętaj słowa z listy", "Zaznacz słowa, które były na liście", "Do zaznaczenia:"]
    asystentX: 0
    asystentY: 0

    // Options
    property int liczbaSlow: 5
    property string dlugoscSlow: "4"
    property int liczbaZmylek: 5
    property int sekundyPokazu: 20

    function set_liczbaSlow(v) { liczbaSlow = Opcje.liczba(v, liczbaSlow, 2, 12); }
    function set_dlugoscSlow(v) { dlugoscSlow = Opcje.wybor(v, ["2s", "3s", "4", "5", "6", "7", "8"], dlugoscSlow); }
    function set_liczbaZmylek(v) { liczbaZmylek = Opcje.liczba(v, liczbaZmylek, 1, 12); }
    function set_czasPokazu(v) { sekundyPokazu = Opcje.liczba(v, sekundyPokazu, 1, 100); }

    // The word lists this exercise can use, by the value of dlugoscSlow.
    property var listy: ({})
    function zapiszListe(dlugosc, wartosc) {
        var l = listy;
        l[dlugosc] = Slowa.slowaListy(wartosc);
        listy = l;
    }
    function set_wyrazy2s(v) { zapiszListe("2s", v); }
    function set_wyrazy3s(v) { zapiszListe("3s", v); }
    function set_wyrazy4(v) { zapiszListe("4", v); }
    function set_wyrazy5(v) { zapiszListe("5", v); }
    function set_wyrazy6(v) { zapiszListe("6", v); }
    function set_wyrazy7(v) { zapiszListe("7", v); }
    function set_wyrazy8(v) { zapiszListe("8", v); }

    // The game
    property var lista: []
    property var kafelki: []            // { slowo, naLiscie }
    property var zaznaczone: []         // one flag per tile
    readonly property int ileZaznaczonych: zaznaczone.filter((z) => z).length
    readonly property int kolumny: Slowa.kolumny(kafelki.length)

    maPrzyciskPamietam: true
    czasPokazu: sekundyPokazu * 1000
    czasUkrycia: 700
    liczbaWyborow: kafelki.length
    odpowiedzGotowa: kafelki.length > 0 && ileZaznaczonych === Math.min(liczbaSlow, kafelki.length)
    werdykt: Slowa.werdykt(kafelki, zaznaczone, liczbaSlow)

    onPrzygotowanie: {
        var zadanie = Slowa.zadanie(listy[dlugoscSlow] || [], liczbaSlow, liczbaZmylek);
        lista = zadanie.lista;
        kafelki = zadanie.kafelki;
        zaznaczone = kafelki.map(() => false);
    }

    function przelacz(indeks) {
        if (faza !== "odpowiedz" || wstrzymany || indeks < 0 || indeks >= kafelki.length)
            return;
        if (!zaznaczone[indeks] && ileZaznaczonych >= liczbaSlow)
            return;
        var z = zaznaczone.slice();
        z[indeks] = !z[indeks];
        zaznaczone = z;
    }

    function testOdpowiedz(poprawna) {
        var dobrze = String(poprawna) === "1" || String(poprawna) === "true";
        for (var i = 0; i < kafelki.length; ++i)
            if (zaznaczone[i])
                przelacz(i);
        var kolejnosc = [];
        for (var k = 0; k < kafelki.length; ++k)
            if (kafelki[k].naLiscie === dobrze)
                kolejnosc.push(k);
        for (var m = 0; m < kafelki.length; ++m)
            if (kafelki[m].naLiscie !== dobrze)
                kolejnosc.push(m);
        for (var j = 0; j < kolejnosc.length; ++j)
            przelacz(kolejnosc[j]);
    }

    onKlawiszWybierz: (indeks) => przelacz(indeks)

    // --- The notebook page of the show phase --------------------------------

    Item {
        id: strona
        objectName: "strona"
        readonly property int wiersz: Math.min(48, Math.floor(420 / Math.max(1, gra.lista.length)))
        width: 420
        height: 56 + gra.lista.length * wiersz
        x: (gra.width - width) / 2 - 40
        y: 104 + Math.max(0, (476 - height) / 2)
        visible: gra.faza === "pokaz" || gra.faza === "ukrycie"
        opacity: gra.faza === "ukrycie" ? 0 : 1
        transform: Scale {
            origin.x: 0
            xScale: gra.faza === "ukrycie" ? 0.02 : 1
            Behavior on xScale { NumberAnimation { duration: 560; easing.type: Easing.InCubic } }
        }
        Behavior on opacity { NumberAnimation { duration: 640; easing.type: Easing.InQuad } }

        Rectangle {
            x: 6
            y: 8
            width: parent.width
            height: parent.height
            radius: 6
            color: "#000000"
            opacity: 0.14
        }

        Rectangle {
            anchors.fill: parent
            radius: 6
            color: Styl.papier
            border.width: 1
            border.color: Styl.papierCien
            clip: true

            Repeater {
                model: gra.lista.length + 1
                Rectangle {
                    required property int index
                    x: 0
                    y: 30 + index * strona.wiersz + strona.wiersz - 4
                    width: parent.width
                    height: 2
                    color: Styl.liniaZeszytu
                }
            }

            Rectangle {
                x: 64
                width: 2
                height: parent.height
                color: Styl.marginesZeszytu
            }

            Column {
                x: 84
                y: 30
                Repeater {
                    model: gra.lista
                    Text {
                        required property string modelData
                        required property int index
                        height: strona.wiersz
                        width: 320
                        verticalAlignment: Text.AlignBottom
                        bottomPadding: 6
                        text: modelData
                        color: gra.kolorPisma
                        font.family: gra.czcionka
                        font.bold: true
                        font.pixelSize: strona.wiersz - 14
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                        NumberAnimation on opacity {
                            from: 0
                            to: 1
                            duration: 260 + index * 60
                        }
                    }
                }
            }
        }

        Repeater {
            // the spiral of the notebook
            model: Math.floor(strona.height / 34)
            Rectangle {
                required property int index
                x: 18
                y: 20 + index * 34
                width: 26
                height: 12
                radius: 6
                color: "transparent"
                border.width: 3
                border.color: "#8A8F98"
            }
        }
    }

    // --- The tiles of the answer ----------------------------------------------

    Grid {
        id: plansza
        objectName: "plansza"
        readonly property int wiersze: Math.max(1, Math.ceil(gra.kafelki.length / gra.kolumny))
        readonly property int gora: gra.faza === "wynik" ? 240 : 112
        readonly property int dol: gra.faza === "wynik" ? 586 : 534
        readonly property int szerokoscKafelka: Math.min(236, Math.floor((840 - (gra.kolumny - 1) * spacing) / gra.kolumny))
        readonly property int wysokoscKafelka: Math.min(64, Math.floor((dol - gora) / wiersze) - rowSpacing)
        columns: gra.kolumny
        spacing: 16
        rowSpacing: 12
        x: (gra.width - width) / 2
        y: gora + Math.max(0, (dol - gora - height) / 2)
        visible: gra.faza === "odpowiedz" || gra.faza === "wynik"
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }
        Behavior on y { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }

        Repeater {
            model: gra.kafelki
            Slowo {
                required property var modelData
                required property int index
                objectName: "kafelek" + index
                width: plansza.szerokoscKafelka
                height: plansza.wysokoscKafelka
                tekst: modelData.slowo
                czcionka: gra.czcionka
                kolorPisma: gra.kolorPisma
                kolorZaznaczenia: Styl.dobrze
                zaznaczone: gra.zaznaczone[index] === true
                wyrozniony: gra.faza === "odpowiedz" && gra.wyrozniony === index
                stan: gra.faza === "wynik" ? Slowa.stanKafelka(modelData, gra.zaznaczone[index] === true) : ""
                przygaszone: gra.faza === "wynik" && stan === ""
                onKlikniety: gra.przelacz(index)
            }
        }
    }

    Text {
        // how many marks are still to be made
        objectName: "licznik"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 548
        visible: gra.faza === "odpowiedz"
        text: gra.tekst(7) + " " + Math.max(0, gra.liczbaSlow - gra.ileZaznaczonych)
        color: Styl.tusz
        font.family: Styl.pismo
        font.bold: true
        font.pixelSize: 22
    }
}
