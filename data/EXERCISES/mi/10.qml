import QtQuick
import "../kit"
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "symbole.js" as Symbole

// Exercise 10, "Szyfr znaków": a key table pairs symbols with numbers; then
// the symbols come back in a row and the player writes each one's number
// into the framed box, on the keyboard or the on-screen keypad.
//
// Test entry point: testOdpowiedz(poprawna) empties every box and types the
// right numbers ("1") or numbers all wrong (anything else) through the same
// path as the keypad, during the answer phase. It returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Zapamiętaj, która liczba pasuje do którego znaku", "Wpisz liczbę pod każdym znakiem", "Usuń"]
    asystentX: 600
    asystentY: 0

    // Options
    property int liczbaSymboli: 4
    property int liczbaPytan: 5
    property int zakresLiczb: 9
    property int sekundyPokazu: 12

    function set_liczbaSymboli(v) { liczbaSymboli = Opcje.liczba(v, liczbaSymboli, 2, 10); }
    function set_liczbaPytan(v) { liczbaPytan = Opcje.liczba(v, liczbaPytan, 2, 12); }
    function set_zakresLiczb(v) { zakresLiczb = Number(Opcje.wybor(v, ["9", "20", "99"], String(zakresLiczb))); }
    function set_czasPokazu(v) { sekundyPokazu = Opcje.liczba(v, sekundyPokazu, 1, 100); }

    // The game
    property var tabela: []             // [{ znak, liczba }], by number
    property var pytania: []            // indices into tabela
    property var wpisane: []            // one text of digits per question
    property int cyfr: 1                // digits a box takes

    readonly property var wzor: Symbole.wzor(tabela, pytania)
    readonly property var oceny: Symbole.oceny(wzor, wpisane)
    readonly property int ramka: wyrozniony
    readonly property int wiersze: Math.ceil(tabela.length / 5)
    readonly property int bok: Math.min(faza === "wynik" ? 72 : 84, Math.floor((840 - (pytania.length - 1) * 10) / Math.max(1, pytania.length)))

    maPrzyciskPamietam: true
    czasPokazu: sekundyPokazu * 1000
    czasUkrycia: 700
    liczbaWyborow: pytania.length
    odpowiedzGotowa: wpisane.length > 0 && wpisane.every((t) => t !== "")
    werdykt: Symbole.werdykt(wzor, wpisane)

    onPrzygotowanie: {
        var zadanie = Symbole.zadanie(liczbaSymboli, liczbaPytan, zakresLiczb);
        tabela = zadanie.tabela;
        pytania = zadanie.pytania;
        wpisane = pytania.map(() => "");
        cyfr = zakresLiczb > 9 ? 2 : 1;
    }

    onPoczatekOdpowiedzi: wyrozniony = 0

    function ustaw(indeks, tekst) {
        var w = wpisane.slice();
        w[indeks] = tekst;
        wpisane = w;
    }

    function wpisz(cyfra) {
        if (faza !== "odpowiedz" || wstrzymany || ramka < 0 || ramka >= wpisane.length)
            return;
        var tekst = Symbole.dopisz(wpisane[ramka], cyfra, cyfr);
        ustaw(ramka, tekst);
        if (tekst.length >= cyfr && ramka < wpisane.length - 1)
            wyrozniony = ramka + 1;
    }

    // The last digit of the framed box; from an empty box, of the one before.
    function usun() {
        if (faza !== "odpowiedz" || wstrzymany || ramka < 0)
            return;
        if (wpisane[ramka] === "" && ramka > 0)
            wyrozniony = ramka - 1;
        ustaw(ramka, wpisane[ramka].slice(0, -1));
    }

    function wybierz(indeks) {
        if (faza === "odpowiedz" && !wstrzymany && indeks >= 0 && indeks < wpisane.length)
            wyrozniony = indeks;
    }

    function testOdpowiedz(poprawna) {
        if (faza !== "odpowiedz")
            return;
        var dobrze = String(poprawna) === "1" || String(poprawna) === "true";
        for (var i = 0; i < wzor.length; ++i) {
            wybierz(i);
            while (wpisane[i] !== "")
                usun();
            var liczba = dobrze ? wzor[i] : wzor[i] % zakresLiczb + 1;
            var tekst = String(liczba);
            for (var c = 0; c < tekst.length; ++c)
                wpisz(Number(tekst[c]));
        }
    }

    onKlawiszCyfry: (cyfra) => wpisz(cyfra)
    onKlawiszCofnij: usun()

    // --- The key table -------------------------------------------------------

    Item {
        id: szyfr
        objectName: "szyfr"
        readonly property int kolumny: Math.min(5, gra.tabela.length)
        width: kolumny * 150 + 30
        height: gra.wiersze * 170 + 20
        x: (gra.width - width) / 2
        y: 110 + (gra.wiersze === 1 ? 60 : 0)
        visible: gra.faza === "pokaz" || gra.faza === "ukrycie"
        // the table rolls up towards the banner
        transform: Scale {
            yScale: gra.faza === "ukrycie" ? 0.02 : 1
            Behavior on yScale { NumberAnimation { duration: 600; easing.type: Easing.InCubic } }
        }

        Rectangle {
            anchors.fill: parent
            radius: 14
            border.width: 3
            border.color: Styl.drewnoCiemne
            gradient: Gradient {
                GradientStop { position: 0; color: Styl.tablica }
                GradientStop { position: 1; color: Styl.tablicaCiemna }
            }
        }

        Grid {
            x: 20
            y: 15
            columns: Math.max(1, szyfr.kolumny)
            spacing: 10
            Repeater {
                model: gra.tabela
                Rectangle {
                    required property var modelData
                    width: 140
                    height: 160
                    radius: 12
                    color: Styl.papier
                    border.width: 2
                    border.color: Styl.papierCien

                    SymboleZnak {
                        x: 25
                        y: 8
                        width: 90
                        height: 90
                        nazwa: modelData.znak
                    }
                    Rectangle {
                        x: 16
                        y: 102
                        width: parent.width - 32
                        height: 2
                        color: Styl.papierCien
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 104
                        text: String(modelData.liczba)
                        color: gra.kolorPisma
                        font.family: gra.czcionka
                        font.bold: true
                        font.pixelSize: 44
                    }
                }
            }
        }
    }
    // --- The questions -------------------------------------------------------

    Row {
        id: rzad
        objectName: "rzad"
        spacing: 10
        x: (gra.width - width) / 2
        y: gra.faza === "wynik" ? 356 : 136
        opacity: gra.faza === "odpowiedz" || gra.faza === "wynik" ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }
        Behavior on y { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }

        Repeater {
            model: gra.pytania.length
            Item {
                id: pytanie
                required property int index
                readonly property string stan: gra.faza !== "wynik" ? "" : gra.oceny[index] ? "dobrze" : "zle"
                width: gra.bok
                height: gra.bok * 2 + 60

                SymboleZnak {
                    width: gra.bok
                    height: gra.bok
                    nazwa: gra.tabela[gra.pytania[pytanie.index]].znak
                }

                Karta {
                    id: pudelko
                    y: gra.bok + 8
                    width: gra.bok
                    height: gra.bok
                    stan: pytanie.stan
                    wyrozniona: gra.faza === "odpowiedz" && gra.ramka === pytanie.index

                    Text {
                        anchors.centerIn: parent
                        text: gra.wpisane[pytanie.index] ?? ""
                        color: gra.kolorPisma
                        font.family: gra.czcionka
                        font.bold: true
                        font.pixelSize: Math.round(gra.bok * (gra.cyfr > 1 ? 0.5 : 0.62))
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: gra.wybierz(pytanie.index)
                    }
                }

                Rectangle {
                    // the right number, under a wrong box
                    objectName: "poprawka"
                    anchors.horizontalCenter: pudelko.horizontalCenter
                    y: pudelko.y + pudelko.height + 10
                    width: Math.max(40, gra.bok * 0.7)
                    height: 40
                    radius: 20
                    color: Styl.dobrze
                    visible: pytanie.stan === "zle"
                    Text {
                        anchors.centerIn: parent
                        text: String(gra.wzor[pytanie.index] ?? "")
                        color: "#FFFFFF"
                        font.family: Styl.pismo
                        font.bold: true
                        font.pixelSize: 22
                    }
                }
            }
        }
    }

    PanelCyfr {
        objectName: "panel"
        x: (gra.width - width) / 2
        y: gra.faza === "odpowiedz" ? 400 : 460
        opacity: gra.faza === "odpowiedz" ? 1 : 0
        visible: opacity > 0
        enabled: gra.faza === "odpowiedz" && !gra.wstrzymany
        tekstUsun: gra.tekst(7)
        Behavior on y { NumberAnimation { duration: Styl.srednio; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }
        onCyfra: (cyfra) => gra.wpisz(cyfra)
        onUsun: gra.usun()
    }
}
