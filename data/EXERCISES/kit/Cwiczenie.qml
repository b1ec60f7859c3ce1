import QtQuick
import "styl.js" as Styl
import "opcje.js" as Opcje
import "teksty.js" as Teksty
import "sprawdzanie.js" as Sprawdzanie

// The base of every exercise movie: the whole program protocol and the life
// of one game, so that an exercise only draws its task and judges its answer.
//
// A game runs through the phases (`faza`):
//   "czeka"     loaded; `startuj` prepared the task (signal `przygotowanie`)
//   "pokaz"     the material shows (signal `poczatekPokazu`); it ends after
//               `czasPokazu` ms, or when the exercise calls `zakonczPokaz()`,
//               or on the "Już pamiętam" button (`maPrzyciskPamietam`)
//   "ukrycie"   the material goes away for `czasUkrycia` ms (`poczatekUkrycia`)
//   "odpowiedz" the player answers (`poczatekOdpowiedzi`); the clock ticks;
//               the exercise keeps `odpowiedzGotowa` and `werdykt` up to date
//   "wynik"     the check: clock cleared, review drawn (`sprawdzono`), one
//               FINISH sent; from here on input, `sprawdz` and `pauza` are ignored
// Everything timed runs on the game's own time (`poCzasie`), which stops
// while the game is paused.
Rectangle {
    id: gra
    width: 900
    height: 600
    color: kolorTla
    focus: true

    // --- What the program sets and reads --------------------------------
    property bool playing: false
    // How much faster than real time the game runs: 1 in play; tests and
    // the screenshot tool set more with SetVariable("_root.tempo", …).
    property real tempo: 1

    // --- Common options, filled by the set_ functions below ---------------
    property color kolorTla: "#FFF4DC"
    property int limitCzasu: 30         // seconds of the answer
    property bool bezLimitu: false
    property string czcionka: Styl.pismo // the material's font…
    property color kolorPisma: Styl.atrament // … and its colour
    // Each instruction is read aloud as it appears (the program's
    // czytajPolecenia); the board's speaker button reads it in any case.
    property bool czytaniePolecen: false

    // --- What the exercise declares --------------------------------------
    property var wlasneTeksty: []       // default texts of positions 5, 6, …
    property int czasPokazu: 0          // ms; 0: the exercise ends the show itself
    property int czasUkrycia: 600       // ms of the hide phase
    property bool maPrzyciskPamietam: false
    property bool zegarOdOdpowiedzi: true // false: the exercise calls uruchomZegar()
    property bool odpowiedzGotowa: false  // bind: the answer can be checked
    property string werdykt: Sprawdzanie.LOST // bind: the verdict of the answer as it stands
    property int liczbaWyborow: 0       // items the arrows move over in the answer
    // Where the program's assistant appears after the result (the
    // definition's XProf, YProf): the review keeps that corner clear.
    property int asystentX: 600
    property int asystentY: 0

    // --- State the exercise reads (tests read `faza` too) ------------------
    property string faza: "czeka"
    property bool wstrzymany: false
    property bool przygotowana: false
    property bool koniecCzasu: false
    property string wynik: ""           // the verdict sent, once in "wynik"
    property var teksty: []
    property alias wyrozniony: klawiatura.wyrozniony
    readonly property int zostalo: zegar.zostalo
    readonly property bool czasPlynie: playing && !wstrzymany
                                       && (faza === "pokaz" || faza === "ukrycie" || faza === "odpowiedz")
    readonly property bool asystentNaGorze: asystentY < gra.height / 2
    readonly property bool asystentZLewej: asystentX < gra.width / 2
    property bool zegarNaBiurku: false  // ticks were sent: TIME END must clear the desk's clock

    signal przygotowanie()
    signal poczatekPokazu()
    signal poczatekUkrycia()
    signal poczatekOdpowiedzi()
    signal sprawdzono(string wynik)
    signal klawiszCyfry(int cyfra)
    signal klawiszCofnij()
    signal klawiszWybierz(int indeks)
    signal klawiszZnaku(string znak)

    // --- The program's calls ----------------------------------------------

    function startuj() {
        if (faza !== "czeka")
            return;
        czas.wyczysc();
        koniecCzasu = false;
        przygotowanie();
        przygotowana = true;
        host.fscommand("NEXT", "DEACTIVATE");
        if (playing)
            zacznijPokaz();
    }

    function set_teksty(wartosc) {
        teksty = Teksty.podziel(wartosc);
    }

    function pauza() {
        if (faza !== "wynik")
            wstrzymany = !wstrzymany;
    }

    function sprawdz() {
        if (faza === "odpowiedz" && odpowiedzGotowa && !wstrzymany)
            zakoncz();
    }

    function czytajPolecenia(wartosc) {
        czytaniePolecen = String(wartosc) === "1";
    }

    function set_BGColor(wartosc) {
        kolorTla = Opcje.kolor(wartosc, kolorTla);
    }

    function set_czasLimit(wartosc) {
        var limit = Opcje.limitCzasu(wartosc, { sekundy: limitCzasu, bezLimitu: bezLimitu }, 1, 3600);
        limitCzasu = limit.sekundy;
        bezLimitu = limit.bezLimitu;
    }

    function set_rodzajCzcionki(wartosc) {
        var c = Opcje.czcionka(wartosc, { rodzina: czcionka, kolor: String(kolorPisma) });
        czcionka = c.rodzina;
        kolorPisma = c.kolor;
    }

    onPlayingChanged: {
        if (!playing || faza !== "czeka")
            return;
        if (!przygotowana)
            startuj();
        else
            zacznijPokaz();
    }

    // --- For the exercise ---------------------------------------------------

    // The text at a position of set_teksty, or its default.
    function tekst(pozycja) {
        return Teksty.wybierz(teksty, pozycja, wlasneTeksty);
    }

    // Runs `akcja` after `ms` of game time (frozen while paused). Every
    // waiting action is dropped when the game ends.
    function poCzasie(ms, akcja) {
        czas.poCzasie(ms, akcja);
    }

    function zakonczPokaz() {
        if (faza !== "pokaz")
            return;
        faza = "ukrycie";
        poczatekUkrycia();
        czas.poCzasie(czasUkrycia, zacznijOdpowiedz);
    }

    function uruchomZegar() {
        zegar.start();
    }

    // Ends the game now with `werdykt`: for exercises that end by themselves.
    function zakoncz() {
        if (faza === "wynik" || faza === "czeka")
            return;
        // the verdict of the answer as it stands, before anything moves
        var rozstrzygniecie = werdykt;
        wynik = rozstrzygniecie;
        faza = "wynik";
        wstrzymany = false;
        czas.wyczysc();
        zegar.stop();
        if (zegarNaBiurku) {
            zegarNaBiurku = false;
            host.fscommand("TIME", "END");
        }
        sprawdzono(rozstrzygniecie);
        host.fscommand("FINISH", rozstrzygniecie);
    }

    // --- Inside ---------------------------------------------------------------

    function zacznijPokaz() {
        faza = "pokaz";
        poczatekPokazu();
        if (czasPokazu > 0)
            czas.poCzasie(czasPokazu, zakonczPokaz);
    }

    function zacznijOdpowiedz() {
        faza = "odpowiedz";
        poczatekOdpowiedzi();
        if (odpowiedzGotowa)
            host.fscommand("NEXT", "ACTIVATE");
        if (zegarOdOdpowiedzi)
            zegar.start();
    }

    onOdpowiedzGotowaChanged: {
        if (faza === "odpowiedz")
            host.fscommand("NEXT", odpowiedzGotowa ? "ACTIVATE" : "DEACTIVATE");
    }

    CzasGry {
        id: czas
        objectName: "czasGry"
        plynie: gra.czasPlynie
        tempo: gra.tempo
        onUplynelo: (ms) => zegar.uplyw(ms)
    }

    Zegar {
        id: zegar
        limit: gra.limitCzasu
        bezLimitu: gra.bezLimitu
        onTik: (zostalo) => {
            gra.zegarNaBiurku = true;
            host.fscommand("TIME", String(zostalo));
        }
        onUplynal: {
            gra.koniecCzasu = true;
            gra.zakoncz();
        }
    }

    Klawiatura {
        id: klawiatura
        aktywna: gra.faza === "odpowiedz" && !gra.wstrzymany
        liczbaWyborow: gra.liczbaWyborow
        onCyfra: (cyfra) => gra.klawiszCyfry(cyfra)
        onCofnij: gra.klawiszCofnij()
        onWybierz: (indeks) => gra.klawiszWybierz(indeks)
        onZnak: (znak) => gra.klawiszZnaku(znak)
    }

    Keys.onPressed: (zdarzenie) => {
        if (faza === "pokaz" && maPrzyciskPamietam && !wstrzymany && zdarzenie.key === Qt.Key_Space) {
            zakonczPokaz();
            zdarzenie.accepted = true;
            return;
        }
        zdarzenie.accepted = klawiatura.obsluz(zdarzenie);
    }

    // --- The look every exercise shares ----------------------------------------

    Rectangle {
        // a wooden frame round the paper
        anchors.fill: parent
        color: "transparent"
        border.width: 6
        border.color: Styl.drewno
        radius: 4
        z: 20
        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            color: "transparent"
            border.width: 2
            border.color: Styl.drewnoCiemne
            opacity: 0.35
        }
    }

    Rectangle {
        // soft light from above on the paper
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#38FFFFFF" }
            GradientStop { position: 0.55; color: "#00FFFFFF" }
            GradientStop { position: 1; color: "#14000000" }
        }
    }

    // In the review the banner and the verdict keep to the half of the top
    // that the assistant leaves free; the banner stays only to say that the
    // time ran out.
    readonly property bool wPrzegladzie: faza === "wynik"
    readonly property int xWolnejPolowy: wPrzegladzie && asystentNaGorze ? (asystentZLewej ? 450 : 20) : 20
    readonly property int szerokoscWolnejPolowy: wPrzegladzie && asystentNaGorze ? 430 : 860

    Baner {
        id: baner
        objectName: "baner"
        z: 10
        y: 16
        x: gra.xWolnejPolowy
        width: gra.szerokoscWolnejPolowy
        opacity: gra.wPrzegladzie && !gra.koniecCzasu ? 0 : 1
        glosnik: true
        // once the game is over the assistant's comment speaks instead
        czytaj: gra.czytaniePolecen && !gra.wPrzegladzie
        tekst: gra.faza === "pokaz" ? gra.tekst(5)
             : gra.faza === "ukrycie" || gra.faza === "odpowiedz" ? gra.tekst(6)
             : gra.faza === "wynik" && gra.koniecCzasu ? gra.tekst(4)
             : ""
        Behavior on x { NumberAnimation { duration: Styl.srednio; easing.type: Easing.OutCubic } }
        Behavior on width { NumberAnimation { duration: Styl.srednio; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }
    }

    Ocena {
        id: ocena
        objectName: "ocena"
        z: 10
        width: Math.min(420, gra.szerokoscWolnejPolowy)
        x: gra.xWolnejPolowy + (gra.szerokoscWolnejPolowy - width) / 2
        y: gra.koniecCzasu ? 96 : 8
        wynik: gra.wynik
        tekst: gra.tekst(Sprawdzanie.pozycjaTekstu(gra.wynik))
    }

    // The same place in every exercise, so a child finds it at once; the
    // exercises keep it free while they show their material.
    Przycisk {
        id: pamietam
        objectName: "pamietam"
        z: 10
        x: (gra.width - width) / 2
        y: gra.height - height - 24
        width: 240
        visible: gra.maPrzyciskPamietam && gra.faza === "pokaz"
        enabled: !gra.wstrzymany
        tekst: gra.tekst(3)
        onKlikniety: gra.zakonczPokaz()
    }
}
