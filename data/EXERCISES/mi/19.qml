import QtQuick
import "../kit"
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "ilebylo.js" as Ilebylo

// Exercise 19, "Ile ich było?": a picture shows a few kinds of things, in
// rows or scattered; then the player types how many there were of each kind.
//
// Test entry point: testOdpowiedz(poprawna) empties the boxes and types the
// right numbers ("1") or numbers off by three (anything else) through the
// same path as a click on a box and the keypad, during the answer phase. It
// returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Zapamiętaj, ile jest czego", "Ile ich było? Wpisz liczby", "Usuń"]
    asystentX: 0
    asystentY: 300

    // Options
    property int liczbaRodzajow: 2
    property int maksSztuk: 5
    property string ulozenie: "rzedy"
    property int sekundyPokazu: 6

    function set_liczbaRodzajow(v) { liczbaRodzajow = Opcje.liczba(v, liczbaRodzajow, 1, 5); }
    function set_maksSztuk(v) { maksSztuk = Opcje.liczba(v, maksSztuk, 2, 9); }
    function set_ulozenie(v) { ulozenie = Opcje.wybor(v, ["rzedy", "rozsypane"], ulozenie); }
    function set_czasPokazu(v) { sekundyPokazu = Opcje.liczba(v, sekundyPokazu, 1, 100); }

    // The game
    property var zadanie: []            // { rodzaj, liczba } per kind
    property var rozsypane: []          // the scattered picture, see ilebylo.js
    property var wpisane: []            // the number typed per kind, -1 empty

    property int kolumnyRozsypania: 1
    property int wierszeRozsypania: 1
    readonly property int ramka: Math.max(0, wyrozniony)   // the framed box

    maPrzyciskPamietam: true
    czasPokazu: sekundyPokazu * 1000
    czasUkrycia: 700
    liczbaWyborow: zadanie.length
    odpowiedzGotowa: zadanie.length > 0 && wpisane.every((w) => w >= 0)
    werdykt: Ilebylo.werdykt(zadanie, wpisane)

    onPrzygotowanie: {
        zadanie = Ilebylo.zadanie(liczbaRodzajow, maksSztuk);
        var siatka = Ilebylo.siatkaRozsypania(zadanie);
        kolumnyRozsypania = siatka.kolumny;
        wierszeRozsypania = siatka.wiersze;
        rozsypane = ulozenie === "rozsypane" ? Ilebylo.rozsypane(zadanie, kolumnyRozsypania, wierszeRozsypania) : [];
        wpisane = zadanie.map(() => -1);
    }
    onPoczatekOdpowiedzi: wyrozniony = 0

    function wybierzPole(indeks) {
        if (faza !== "odpowiedz" || wstrzymany || indeks < 0 || indeks >= zadanie.length)
            return;
        wyrozniony = indeks;
    }

    // A digit fills the framed box, and the frame moves on to the next.
    function wpisz(cyfra) {
        if (faza !== "odpowiedz" || wstrzymany)
            return;
        var w = wpisane.slice();
        w[ramka] = cyfra;
        wpisane = w;
        if (ramka < zadanie.length - 1)
            wyrozniony = ramka + 1;
    }

    // Empties the framed box; on an empty one, goes back to the one before.
    function cofnij() {
        if (faza !== "odpowiedz" || wstrzymany)
            return;
        if (wpisane[ramka] < 0 && ramka > 0)
            wyrozniony = ramka - 1;
        var w = wpisane.slice();
        w[ramka] = -1;
        wpisane = w;
    }

    function testOdpowiedz(poprawna) {
        var dobrze = String(poprawna) === "1" || String(poprawna) === "true";
        for (var i = 0; i < zadanie.length; ++i) {
            wybierzPole(i);
            if (wpisane[i] >= 0)
                cofnij();
        }
        for (var k = 0; k < zadanie.length; ++k) {
            wybierzPole(k);
            wpisz(dobrze ? zadanie[k].liczba : Ilebylo.zlaLiczba(zadanie[k].liczba));
        }
    }

    onKlawiszCyfry: (cyfra) => wpisz(cyfra)
    onKlawiszCofnij: cofnij()
    onKlawiszWybierz: (indeks) => wybierzPole(indeks)

    // --- The picture of the show phase ------------------------------------------

    Rectangle {
        id: obrazek
        objectName: "obrazek"
        x: 40
        y: 100
        width: 820
        height: 408
        radius: 14
        color: Styl.papier
        border.width: 6
        border.color: Styl.drewno
        visible: opacity > 0
        opacity: gra.faza === "pokaz" ? 1 : 0
        scale: gra.faza === "pokaz" ? 1 : 0.94
        Behavior on opacity { NumberAnimation { duration: 560; easing.type: Easing.InQuad } }
        Behavior on scale { NumberAnimation { duration: 560; easing.type: Easing.InQuad } }

        readonly property real wnetrzeX: 20
        readonly property real wnetrzeY: 16
        readonly property real wnetrzeW: width - 40
        readonly property real wnetrzeH: height - 32

        Rectangle {
            // a meadow at the bottom of the picture
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 6
            height: parent.height * 0.3
            radius: 8
            gradient: Gradient {
                GradientStop { position: 0; color: "#00A5D6A7" }
                GradientStop { position: 1; color: "#66A5D6A7" }
            }
        }

        // In rows: one row per kind, centred.
        Column {
            id: rzedy
            readonly property real wysokoscRzedu: Math.min(110, obrazek.wnetrzeH / Math.max(1, gra.zadanie.length))
            readonly property real bok: Math.min(80, wysokoscRzedu - 14, (obrazek.wnetrzeW - 8 * 12) / 9)
            x: obrazek.wnetrzeX
            y: obrazek.wnetrzeY + (obrazek.wnetrzeH - gra.zadanie.length * wysokoscRzedu) / 2
            visible: gra.ulozenie === "rzedy"
            Repeater {
                model: gra.ulozenie === "rzedy" ? gra.zadanie : []
                Item {
                    id: rodzajWRzedzie
                    required property var modelData
                    width: obrazek.wnetrzeW
                    height: rzedy.wysokoscRzedu
                    Row {
                        anchors.centerIn: parent
                        spacing: 12
                        Repeater {
                            model: rodzajWRzedzie.modelData.liczba
                            IlebyloRzecz {
                                width: rzedy.bok
                                height: rzedy.bok
                                rodzaj: rodzajWRzedzie.modelData.rodzaj
                            }
                        }
                    }
                }
            }
        }

        // Scattered: one thing in a cell of the grid, nudged and turned.
        Repeater {
            model: gra.rozsypane
            IlebyloRzecz {
                required property var modelData
                readonly property real komorkaW: obrazek.wnetrzeW / gra.kolumnyRozsypania
                readonly property real komorkaH: obrazek.wnetrzeH / gra.wierszeRozsypania
                width: Math.min(100, Math.min(komorkaW, komorkaH) * 0.74)
                height: width
                x: obrazek.wnetrzeX + (modelData.kolumna + 0.5 + modelData.dx * 0.26) * komorkaW - width / 2
                y: obrazek.wnetrzeY + (modelData.wiersz + 0.5 + modelData.dy * 0.26) * komorkaH - height / 2
                rotation: modelData.obrot
                rodzaj: modelData.rodzaj
            }
        }
    }

    // --- The answer: one row per kind ----------------------------------------------

    Column {
        id: odpowiedzi
        objectName: "odpowiedzi"
        // rows far enough apart for the keyboard ring round a box
        readonly property int wysokoscRzedu: Math.min(64, Math.floor((322 - (gra.zadanie.length - 1) * spacing) / Math.max(1, gra.zadanie.length)))
        spacing: 12
        // The review keeps clear of the assistant in the bottom left corner.
        x: gra.faza === "wynik" ? 490 : (gra.width - width) / 2
        y: gra.faza === "wynik" ? 150 + (300 - height) / 2 : 102 + (322 - height) / 2
        width: 200
        visible: gra.faza === "odpowiedz" || gra.faza === "wynik"
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }
        Behavior on x { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }
        Behavior on y { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }

        Repeater {
            model: gra.zadanie
            Item {
                id: rzad
                required property var modelData
                required property int index
                readonly property int wpisana: gra.wpisane[index] ?? -1
                readonly property bool trafiona: wpisana === modelData.liczba
                objectName: "rzad" + index
                width: odpowiedzi.width
                height: odpowiedzi.wysokoscRzedu

                Rectangle {
                    // a paper strip behind the row
                    width: parent.width
                    height: parent.height
                    radius: height / 2
                    color: Styl.papier
                    border.width: 2
                    border.color: Styl.papierCien
                }

                IlebyloRzecz {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 46
                    height: 46
                    rodzaj: rzad.modelData.rodzaj
                }

                Text {
                    x: 72
                    anchors.verticalCenter: parent.verticalCenter
                    text: "="
                    color: Styl.tusz
                    font.family: Styl.pismo
                    font.bold: true
                    font.pixelSize: 30
                }

                Karta {
                    // inside the strip, so its ring stays clear of the next row
                    id: pudelko
                    objectName: "pudelko" + rzad.index
                    x: 110
                    y: 4
                    width: 62
                    height: rzad.height - 8
                    wyrozniona: gra.faza === "odpowiedz" && gra.ramka === rzad.index
                    stan: gra.faza === "wynik" ? (rzad.trafiona ? "dobrze" : "zle") : ""
                    onKlikniety: gra.wybierzPole(rzad.index)
                    Text {
                        anchors.centerIn: parent
                        text: rzad.wpisana >= 0 ? String(rzad.wpisana) : ""
                        color: gra.kolorPisma
                        font.family: gra.czcionka
                        font.bold: true
                        font.pixelSize: Math.round(pudelko.height * 0.7)
                        scale: text === "" ? 0.4 : 1
                        Behavior on scale { NumberAnimation { duration: Styl.krotko; easing.type: Easing.OutBack } }
                    }
                }

                Rectangle {
                    // the right number, beside a wrong box
                    objectName: "poprawka"
                    x: pudelko.x + pudelko.width + 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    radius: 22
                    color: Styl.dobrze
                    visible: pudelko.stan === "zle"
                    Text {
                        anchors.centerIn: parent
                        text: String(rzad.modelData.liczba)
                        color: "#FFFFFF"
                        font.family: Styl.pismo
                        font.bold: true
                        font.pixelSize: 26
                    }
                }
            }
        }
    }

    PanelCyfr {
        objectName: "panel"
        x: (gra.width - width) / 2
        y: gra.faza === "odpowiedz" ? 434 : 480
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
