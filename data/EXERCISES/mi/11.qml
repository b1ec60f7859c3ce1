import QtQuick
import "../kit"
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "nwstecz.js" as Nwstecz

// Exercise 11, "Było przed chwilą": pictures come one after another and the
// player presses "To samo!" (or Space) when the picture equals the one n
// steps back. The run is the answer phase: with a time limit the clock ends
// it, without one the player ends it with next.
//
// Test entry point: testOdpowiedz(poprawna) lets a stand-in player answer
// from the current picture on, through the same press as the button: on
// every target ("1") or on every other picture (anything else). It plays
// the rest of the run at once: with a limit until the clock would end it
// (the run is then scored as at time out), without one until next can be
// pressed. It returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Patrz uważnie na obrazki", "Naciśnij przycisk albo spację, gdy obrazek się powtarza",
                   "To samo!", "Wstecz:", "Trafienia:", "Pomyłki:"]
    asystentX: 0
    asystentY: 300

    // Options (the option "tempo" is kept apart from the game's own speed)
    property int ileWstecz: 2
    property string rodzajBodzcow: "figury"
    property int tempoObrazka: 2500     // ms from one picture to the next

    function set_ileWstecz(v) { ileWstecz = Opcje.liczba(v, ileWstecz, 1, 4); }
    function set_rodzajBodzcow(v) { rodzajBodzcow = Opcje.wybor(v, ["figury", "kolory", "litery", "cyfry"], rodzajBodzcow); }
    function set_tempo(v) { tempoObrazka = Opcje.liczba(v, tempoObrazka, 100, 4900); }

    // The game
    property var strumien: ({ obrazki: [], cele: [] })
    property int biezacy: -1            // the picture of the run now shown or just gone
    property bool widoczny: false       // the picture itself, not the gap after it
    property var nacisniete: []         // per picture: "", "trafienie" or "pomylka"
    property int trafienia: 0
    property int pomylki: 0
    property int pokolenie: 0           // drops the steps of a picture shown again
    property string dubler: ""          // the test's stand-in player: "dobrze", "zle" or none

    readonly property int czasObrazka: Math.round(tempoObrazka * 2 / 3)
    readonly property int celePokazane: biezacy < 0 ? 0
        : Nwstecz.celeDo(strumien.cele, biezacy - 1) + (nacisniete[biezacy] === "trafienie" ? 1 : 0)
    readonly property int procent: Nwstecz.procent(trafienia, pomylki, celePokazane)
    readonly property bool wBiegu: faza === "odpowiedz"

    czasPokazu: 1800
    czasUkrycia: 400
    liczbaWyborow: wBiegu ? 1 : 0
    odpowiedzGotowa: bezLimitu && biezacy >= ileWstecz + 10
    werdykt: Nwstecz.werdykt(trafienia, pomylki, celePokazane)

    onPrzygotowanie: {
        strumien = Nwstecz.wydluz({ obrazki: [], cele: [] }, ileWstecz, ileWstecz + 30);
        biezacy = -1;
        nacisniete = [];
        trafienia = 0;
        pomylki = 0;
    }

    onPoczatekOdpowiedzi: {
        wyrozniony = 0;
        pokazObrazek(0);
    }

    // After a pause the current picture shows again for its full time.
    onWstrzymanyChanged: {
        if (!wstrzymany && wBiegu && biezacy >= 0)
            pokazObrazek(biezacy);
    }

    // Picture `i` for two thirds of the pace, then the gap, then the next.
    function pokazObrazek(i) {
        if (!wBiegu)
            return;
        if (i >= strumien.obrazki.length)
            strumien = Nwstecz.wydluz(strumien, ileWstecz, 30);
        var nowy = i !== biezacy;
        biezacy = i;
        widoczny = true;
        var p = ++pokolenie;
        if (nowy) {
            wejscie.restart();
            if (dubler !== "")
                odpowiedzDublera();
        }
        poCzasie(czasObrazka, () => { if (p === pokolenie) widoczny = false; });
        poCzasie(tempoObrazka, () => { if (p === pokolenie) pokazObrazek(i + 1); });
    }

    // "To samo!": once per picture, while it or the gap after it shows.
    function nacisnij() {
        if (!wBiegu || wstrzymany || biezacy < 0 || (nacisniete[biezacy] || "") !== "")
            return;
        var n = nacisniete.slice();
        if (strumien.cele[biezacy]) {
            n[biezacy] = "trafienie";
            ++trafienia;
        } else {
            n[biezacy] = "pomylka";
            ++pomylki;
        }
        nacisniete = n;
    }

    function odpowiedzDublera() {
        if (biezacy >= 0 && (strumien.cele[biezacy] === true) === (dubler === "dobrze"))
            nacisnij();
    }

    function testOdpowiedz(poprawna) {
        if (!wBiegu || wstrzymany)
            return;
        dubler = String(poprawna) === "1" || String(poprawna) === "true" ? "dobrze" : "zle";
        odpowiedzDublera();
        if (bezLimitu) {
            while (!odpowiedzGotowa)
                pokazObrazek(biezacy + 1);
            return;
        }
        var reszta = Math.floor(zostalo * 1000 / tempoObrazka);
        for (var k = 0; k < reszta; ++k)
            pokazObrazek(biezacy + 1);
        koniecCzasu = true;
        zakoncz();
    }

    onKlawiszWybierz: nacisnij()

    // What a picture of the run was for the player, in the review.
    function stanObrazka(i) {
        var n = nacisniete[i] || "";
        if (n === "trafienie")
            return "dobrze";
        if (n === "pomylka")
            return "zle";
        return strumien.cele[i] ? "brak" : "";
    }

    // --- The badge and the counters --------------------------------------------

    Item {
        id: odznaka
        objectName: "odznaka"
        x: 40
        y: 112
        width: 200
        height: 160
        visible: gra.faza !== "czeka"

        Text {
            id: etykietaWstecz
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: gra.tekst(8)
            color: Styl.tusz
            font.family: Styl.pismo
            font.bold: true
            font.pixelSize: 22
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: kolo.y + 4
            width: 116
            height: 116
            radius: 58
            color: "#000000"
            opacity: 0.15
        }
        Rectangle {
            id: kolo
            anchors.horizontalCenter: parent.horizontalCenter
            y: etykietaWstecz.height + 8
            width: 116
            height: 116
            radius: 58
            border.width: 6
            border.color: Styl.drewno
            gradient: Gradient {
                GradientStop { position: 0; color: Styl.tablica }
                GradientStop { position: 1; color: Styl.tablicaCiemna }
            }
            Text {
                anchors.centerIn: parent
                text: String(gra.ileWstecz)
                color: Styl.kreda
                font.family: Styl.pismo
                font.bold: true
                font.pixelSize: 60
            }
        }
    }

    Column {
        id: liczniki
        x: 640
        y: 120
        spacing: 14
        visible: gra.faza === "pokaz" || gra.faza === "ukrycie" || gra.wBiegu
        Repeater {
            model: [{ tekst: 9, kolor: Styl.dobrze }, { tekst: 10, kolor: Styl.zle }]
            Rectangle {
                id: licznik
                required property var modelData
                required property int index
                readonly property int ile: index === 0 ? gra.trafienia : gra.pomylki
                width: 220
                height: 56
                radius: 12
                color: Styl.papier
                border.width: 3
                border.color: licznik.modelData.kolor
                onIleChanged: if (ile > 0) podskok.restart()
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.right: liczba.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: gra.tekst(licznik.modelData.tekst)
                    color: Styl.tusz
                    font.family: Styl.pismo
                    font.bold: true
                    font.pixelSize: 20
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                }
                Text {
                    id: liczba
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(licznik.ile)
                    color: licznik.modelData.kolor
                    font.family: Styl.pismo
                    font.bold: true
                    font.pixelSize: 30
                }
                SequentialAnimation {
                    id: podskok
                    NumberAnimation { target: liczba; property: "scale"; to: 1.45; duration: 110; easing.type: Easing.OutQuad }
                    NumberAnimation { target: liczba; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
                }
            }
        }
    }

    // --- The picture of the run -------------------------------------------------

    Item {
        id: scena
        objectName: "scena"
        x: 315
        y: 112
        width: 270
        height: 270
        opacity: gra.faza === "wynik" || gra.faza === "czeka" ? 0 : 1
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }

        readonly property string ocenaBiezacego: gra.wBiegu && gra.biezacy >= 0 ? (gra.nacisniete[gra.biezacy] || "") : ""

        Rectangle {
            x: 4
            y: 7
            width: parent.width
            height: parent.height
            radius: 22
            color: "#000000"
            opacity: 0.16
        }
        Rectangle {
            id: ramka
            anchors.fill: parent
            radius: 22
            gradient: Gradient {
                GradientStop { position: 0; color: Styl.drewnoJasne }
                GradientStop { position: 1; color: Styl.drewno }
            }
            border.width: 1
            border.color: Styl.drewnoCiemne
        }
        Rectangle {
            id: kartka
            anchors.fill: parent
            anchors.margins: 12
            radius: 14
            color: scena.ocenaBiezacego === "trafienie" ? Styl.dobrzeTlo
                 : scena.ocenaBiezacego === "pomylka" ? Styl.zleTlo : Styl.papier
            border.width: scena.ocenaBiezacego === "" ? 2 : 6
            border.color: scena.ocenaBiezacego === "trafienie" ? Styl.dobrze
                        : scena.ocenaBiezacego === "pomylka" ? Styl.zle : Styl.papierCien
            Behavior on color { ColorAnimation { duration: Styl.krotko } }

            Text {
                // before the run: a question mark waits for the first picture
                anchors.centerIn: parent
                visible: !gra.wBiegu
                text: "?"
                color: Styl.papierCien
                font.family: Styl.pismo
                font.bold: true
                font.pixelSize: 150
            }

            NwsteczObrazek {
                id: obrazek
                objectName: "obrazek"
                anchors.centerIn: parent
                width: 196
                height: 196
                rodzaj: gra.rodzajBodzcow
                numer: gra.biezacy >= 0 ? gra.strumien.obrazki[gra.biezacy] : 0
                opacity: gra.wBiegu && gra.widoczny ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 120 } }
            }
        }

        SequentialAnimation {
            id: wejscie
            NumberAnimation { target: obrazek; property: "scale"; from: 0.6; to: 1; duration: 220; easing.type: Easing.OutBack }
        }
    }

    Przycisk {
        id: toSamo
        objectName: "toSamo"
        x: (gra.width - width) / 2
        y: gra.wBiegu ? 416 : 440
        width: 320
        height: 84
        rozmiarPisma: 34
        kolorPisma: Styl.atrament
        tekst: gra.tekst(7)
        opacity: gra.wBiegu ? 1 : gra.faza === "pokaz" || gra.faza === "ukrycie" ? 0.45 : 0
        visible: opacity > 0
        enabled: gra.wBiegu && !gra.wstrzymany
        Behavior on y { NumberAnimation { duration: Styl.srednio; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }
        onKlikniety: gra.nacisnij()
    }

    // --- The review -------------------------------------------------------------

    Item {
        id: przeglad
        objectName: "przeglad"
        x: 458
        y: 212
        width: 414
        height: 300
        opacity: gra.faza === "wynik" ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 420 } }

        readonly property int ostatnie: Math.min(10, gra.biezacy + 1)
        readonly property int pierwszy: gra.biezacy + 1 - ostatnie

        Rectangle {
            x: 4
            y: 6
            width: parent.width
            height: parent.height
            radius: 16
            color: "#000000"
            opacity: 0.14
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Styl.papier
            border.width: 2
            border.color: Styl.papierCien
        }

        Row {
            x: 20
            y: 16
            spacing: 16
            Text {
                width: 220
                text: gra.tekst(9) + " " + gra.trafienia + " / " + gra.celePokazane
                color: Styl.dobrze
                font.family: Styl.pismo
                font.bold: true
                font.pixelSize: 24
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
            }
            Text {
                width: 142
                horizontalAlignment: Text.AlignRight
                text: gra.tekst(10) + " " + gra.pomylki
                color: Styl.zle
                font.family: Styl.pismo
                font.bold: true
                font.pixelSize: 24
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
            }
        }

        Item {
            // the score on a bar with the marks of 50 % and 80 %
            id: pasek
            x: 20
            y: 64
            width: 374
            height: 44
            readonly property real udzial: Math.max(0, Math.min(100, gra.procent)) / 100
            Rectangle {
                anchors.fill: parent
                radius: 12
                color: Styl.papierCien
            }
            Rectangle {
                height: parent.height
                radius: 12
                width: gra.faza === "wynik" ? Math.max(parent.height * (pasek.udzial > 0 ? 1 : 0), parent.width * pasek.udzial) : 0
                color: gra.wynik === "WIN" ? Styl.dobrze : gra.wynik === "NEUTRAL" ? Styl.pominiete : Styl.zle
                Behavior on width { NumberAnimation { duration: 700; easing.type: Easing.OutCubic } }
            }
            Repeater {
                // the marks stand out above and below the bar, clear of the figure
                model: [0.5, 0.8]
                Item {
                    required property real modelData
                    x: pasek.width * modelData - 1
                    y: -8
                    width: 3
                    height: pasek.height + 16
                    Rectangle { width: 3; height: 8; radius: 1; color: Styl.tusz; opacity: 0.55 }
                    Rectangle { y: parent.height - 8; width: 3; height: 8; radius: 1; color: Styl.tusz; opacity: 0.55 }
                }
            }
            Text {
                anchors.centerIn: parent
                text: Math.max(0, gra.procent) + " %"
                color: Styl.tusz
                font.family: Styl.pismo
                font.bold: true
                font.pixelSize: 24
                style: Text.Outline
                styleColor: Styl.papier
            }
        }

        Grid {
            // the last pictures of the run: hits green, wrong presses red,
            // missed targets amber
            x: (parent.width - width) / 2
            y: 132
            columns: 5
            spacing: 14
            Repeater {
                model: przeglad.ostatnie
                Karta {
                    id: karta
                    required property int index
                    readonly property int numer: przeglad.pierwszy + index
                    width: 64
                    height: 64
                    stan: gra.faza === "wynik" ? gra.stanObrazka(numer) : ""
                    NwsteczObrazek {
                        anchors.centerIn: parent
                        width: 50
                        height: 50
                        rodzaj: gra.rodzajBodzcow
                        numer: gra.strumien.obrazki[karta.numer] || 0
                    }
                }
            }
        }
    }
}
