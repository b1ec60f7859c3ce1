import QtQuick
import "../kit"
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "../kit/sprawdzanie.js" as Sprawdzanie
import "cyfry.js" as Cyfry

// Exercise 1, "Ciąg cyfr": a row of digits lights up one after another (or
// all together) and goes out; the player types it back in the same order on
// the keyboard or the on-screen keypad.
//
// Test entry point: testOdpowiedz(poprawna) clears the answer and types the
// row ("1") or a row with every digit wrong (anything else) through the same
// path as the keypad, during the answer phase. It returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Zapamiętaj cyfry", "Wpisz cyfry w tej samej kolejności", "Usuń"]
    asystentX: 600
    asystentY: 0

    // Options
    property int liczbaCyfr: 5
    property int czasCyfry: 1024        // ms each digit shows
    property string sposobPokazu: "kolejno"

    function set_liczbaCyfr(v) { liczbaCyfr = Opcje.liczba(v, liczbaCyfr, 2, 14); }
    function set_czasCyfry(v) { czasCyfry = Opcje.liczba(v, czasCyfry, 1, 4900); }
    function set_sposobPokazu(v) { sposobPokazu = Opcje.wybor(v, ["kolejno", "razem"], sposobPokazu); }

    // The game
    property var ciag: []
    property var wpisane: []
    property int swieci: -1             // "kolejno": the place whose digit shows

    readonly property bool razem: sposobPokazu === "razem"
    readonly property int odstep: liczbaCyfr > 10 ? 8 : 12
    readonly property int bok: Cyfry.bokPola(ciag.length, 840, odstep)

    maPrzyciskPamietam: razem
    czasPokazu: razem ? czasCyfry * liczbaCyfr : 0
    czasUkrycia: 500
    odpowiedzGotowa: ciag.length > 0 && wpisane.length === ciag.length
    werdykt: Cyfry.werdykt(ciag, wpisane)

    onPrzygotowanie: {
        ciag = Cyfry.ciag(liczbaCyfr);
        wpisane = [];
        swieci = -1;
    }

    onPoczatekPokazu: {
        if (!razem)
            pokazCyfre(0);
    }

    // "kolejno": each digit for czasCyfry ms, the one before going blank.
    function pokazCyfre(miejsce) {
        if (miejsce >= ciag.length) {
            swieci = -1;
            zakonczPokaz();
            return;
        }
        swieci = miejsce;
        poCzasie(czasCyfry, () => pokazCyfre(miejsce + 1));
    }

    function wpisz(cyfra) {
        if (faza !== "odpowiedz" || wstrzymany || wpisane.length >= ciag.length)
            return;
        wpisane = wpisane.concat([cyfra]);
    }

    function cofnij() {
        if (faza !== "odpowiedz" || wstrzymany || wpisane.length === 0)
            return;
        wpisane = wpisane.slice(0, wpisane.length - 1);
    }

    function testOdpowiedz(poprawna) {
        while (wpisane.length > 0 && faza === "odpowiedz")
            cofnij();
        var dobrze = String(poprawna) === "1" || String(poprawna) === "true";
        for (var i = 0; i < ciag.length; ++i)
            wpisz(dobrze ? ciag[i] : (ciag[i] + 1) % 10);
    }

    onKlawiszCyfry: (cyfra) => wpisz(cyfra)
    onKlawiszCofnij: cofnij()

    // What a box shows in each phase.
    function cyfraPola(miejsce) {
        if (faza === "pokaz")
            return razem || swieci === miejsce ? String(ciag[miejsce]) : "";
        if (faza === "odpowiedz" || faza === "wynik")
            return miejsce < wpisane.length ? String(wpisane[miejsce]) : "";
        return "";
    }

    readonly property var oceny: Sprawdzanie.ocenyPozycji(ciag, wpisane)

    function stanPola(miejsce) {
        if (faza !== "wynik")
            return "";
        return oceny[miejsce] ? "dobrze" : "zle";
    }

    Row {
        id: rzad
        objectName: "rzad"
        spacing: gra.odstep
        x: (gra.width - width) / 2
        y: gra.faza === "wynik" ? 300 : gra.faza === "pokaz" ? 230 : 170
        Behavior on y { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }

        Repeater {
            model: gra.ciag.length
            Item {
                id: miejsce
                required property int index
                width: gra.bok
                height: Math.round(gra.bok * 1.25) + 60

                Karta {
                    id: pudelko
                    width: gra.bok
                    height: Math.round(gra.bok * 1.25)
                    stan: gra.stanPola(miejsce.index)
                    wyrozniona: gra.faza === "odpowiedz" && miejsce.index === gra.wpisane.length
                    kolorTwarzy: gra.faza === "pokaz" && !gra.razem && gra.swieci === miejsce.index ? "#FFF3C4" : Styl.papier

                    Text {
                        anchors.centerIn: parent
                        text: gra.cyfraPola(miejsce.index)
                        color: gra.kolorPisma
                        font.family: gra.czcionka
                        font.bold: true
                        font.pixelSize: Math.round(gra.bok * 0.72)
                        scale: text === "" ? 0.4 : 1
                        Behavior on scale { NumberAnimation { duration: Styl.krotko; easing.type: Easing.OutBack } }
                    }
                }

                Rectangle {
                    // the right digit, under a wrong place
                    objectName: "poprawka"
                    anchors.horizontalCenter: pudelko.horizontalCenter
                    y: pudelko.height + 10
                    width: Math.max(34, gra.bok * 0.7)
                    height: width
                    radius: width / 2
                    color: Styl.dobrze
                    visible: pudelko.stan === "zle"
                    Text {
                        anchors.centerIn: parent
                        text: gra.ciag[miejsce.index] !== undefined ? String(gra.ciag[miejsce.index]) : ""
                        color: "#FFFFFF"
                        font.family: Styl.pismo
                        font.bold: true
                        font.pixelSize: parent.height * 0.6
                    }
                }
            }
        }
    }

    Text {
        // the places filled so far, under the row while answering
        anchors.horizontalCenter: parent.horizontalCenter
        y: rzad.y + Math.round(gra.bok * 1.25) + 18
        visible: gra.faza === "odpowiedz"
        text: gra.wpisane.length + " / " + gra.ciag.length
        color: Styl.tusz
        opacity: 0.7
        font.family: Styl.pismo
        font.bold: true
        font.pixelSize: 20
    }

    PanelCyfr {
        objectName: "panel"
        x: (gra.width - width) / 2
        y: gra.faza === "odpowiedz" ? 360 : 420
        opacity: gra.faza === "odpowiedz" ? 1 : 0
        visible: opacity > 0
        enabled: gra.faza === "odpowiedz" && !gra.wstrzymany
        tekstUsun: gra.tekst(7)
        Behavior on y { NumberAnimation { duration: Styl.srednio; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }
        onCyfra: (cyfra) => gra.wpisz(cyfra)
        onUsun: gra.cofnij()
    }
}
