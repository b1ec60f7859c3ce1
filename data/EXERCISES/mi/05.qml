import QtQuick
import QtMultimedia
import "../kit"
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "swiatla.js" as Swiatla

// Exercise 5, "Kolorowe światła": coloured lamps light up one after another
// and the player repeats the order; every round repeated adds one lamp, up
// to the target length. A mistake, the time or the last round ends the game.
//
// Each round runs through the kit's show, hide and answer phases again: the
// movie plays the sequence in "pokaz" and the player repeats it in
// "odpowiedz". The clock counts only the player's turns, so it runs on its
// own game time here instead of the kit's answer clock.
//
// Test entry point: testOdpowiedz(poprawna) clicks, through the same path as
// the lamps, the whole game to its end ("1": every round right, the next
// round's sequence taken without playing it) or a wrong lamp first
// (anything else), during the player's turn. It returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Patrz i zapamiętaj kolejność świateł", "Teraz ty! Powtórz kolejność", "Długość kolejki:", "Cel:"]
    asystentX: 600
    asystentY: 300
    czasUkrycia: 400
    zegarOdOdpowiedzi: false
    liczbaWyborow: liczbaKolorow

    // Options
    property int liczbaKolorow: 4
    property int dlugoscStartowa: 2
    property int dlugoscCelu: 6
    property int czasSwiecenia: 784     // ms each lamp shines (option "tempo")
    property bool dzwiek: true          // each lamp sounds its own tone

    function set_liczbaKolorow(v) { liczbaKolorow = Opcje.liczba(v, liczbaKolorow, 3, 6); }
    function set_dlugoscStartowa(v) { dlugoscStartowa = Opcje.liczba(v, dlugoscStartowa, 1, 6); }
    function set_dlugoscCelu(v) { dlugoscCelu = Opcje.liczba(v, dlugoscCelu, 2, 16); }
    function set_tempo(v) { czasSwiecenia = Opcje.liczba(v, czasSwiecenia, 4, 4900); }
    function set_dzwiek(v) { dzwiek = String(v).trim() !== "0"; }

    // The lamps' tones, made with the installation's sounds, in lamp order.
    property list<SoundEffect> tony: [
        SoundEffect { source: "../../SOUNDS/ton1.wav"; volume: 0.6 },
        SoundEffect { source: "../../SOUNDS/ton2.wav"; volume: 0.6 },
        SoundEffect { source: "../../SOUNDS/ton3.wav"; volume: 0.6 },
        SoundEffect { source: "../../SOUNDS/ton4.wav"; volume: 0.6 },
        SoundEffect { source: "../../SOUNDS/ton5.wav"; volume: 0.6 },
        SoundEffect { source: "../../SOUNDS/ton6.wav"; volume: 0.6 }
    ]
    property int zagraneTony: 0         // tones started, for the tests

    function zagraj(lampa) {
        if (!dzwiek)
            return;
        tony[lampa].play();
        ++zagraneTony;
    }

    // The game
    property var ciag: []
    property var klikniete: []
    property int powtorzona: 0          // the longest sequence repeated so far
    property bool naTurze: false        // the player may click
    property int swieci: -1             // the lamp the sequence lights
    property int grana: -1              // the place of the sequence being played
    property int odtworzenie: 0         // a new playing makes the waiting steps void

    readonly property int przerwa: Math.max(140, Math.round(czasSwiecenia / 3))
    werdykt: Swiatla.werdykt(powtorzona, dlugoscCelu)

    onPrzygotowanie: {
        ciag = Swiatla.poczatek(Math.min(dlugoscStartowa, dlugoscCelu), liczbaKolorow);
        klikniete = [];
        powtorzona = 0;
    }

    onPoczatekPokazu: odtworz()

    onPoczatekOdpowiedzi: {
        klikniete = [];
        naTurze = true;
        zegarTury.start();
    }

    onSprawdzono: {
        naTurze = false;
        swieci = -1;
        zegarTury.stop();
    }

    // A pause stops the sequence with every lamp dim; going on plays it again
    // from its start.
    onWstrzymanyChanged: {
        ++odtworzenie;
        swieci = -1;
        if (!wstrzymany && faza === "pokaz")
            odtworz();
    }

    function odtworz() {
        var numer = ++odtworzenie;
        swieci = -1;
        grana = -1;
        poCzasie(600, () => zapal(numer, 0));
    }

    function zapal(numer, miejsce) {
        if (numer !== odtworzenie || wstrzymany)
            return;
        if (miejsce >= ciag.length) {
            zakonczPokaz();
            return;
        }
        grana = miejsce;
        swieci = ciag[miejsce];
        zagraj(swieci);
        poCzasie(czasSwiecenia, () => {
            if (numer !== odtworzenie)
                return;
            swieci = -1;
            poCzasie(przerwa, () => zapal(numer, miejsce + 1));
        });
    }

    function nacisnij(lampa) {
        if (faza !== "odpowiedz" || wstrzymany || !naTurze || lampa < 0 || lampa >= liczbaKolorow)
            return;
        lampy.itemAt(lampa).blysnij();
        zagraj(lampa);
        var miejsce = klikniete.length;
        klikniete = klikniete.concat([lampa]);
        if (lampa !== ciag[miejsce]) {
            zakoncz();
            return;
        }
        if (klikniete.length < ciag.length)
            return;
        powtorzona = ciag.length;
        if (powtorzona >= dlugoscCelu) {
            zakoncz();
            return;
        }
        naTurze = false;
        var dlugosc = ciag.length;
        poCzasie(700, () => {
            if (faza === "odpowiedz" && ciag.length === dlugosc)
                nastepnaRunda();
        });
    }

    // The kit has no call of its own for another round: its show phase is
    // started again, and hide and answer follow as in the first round.
    function nastepnaRunda() {
        ciag = Swiatla.dluzszy(ciag, liczbaKolorow);
        klikniete = [];
        zacznijPokaz();
    }

    function testOdpowiedz(poprawna) {
        if (faza !== "odpowiedz")
            return;
        if (String(poprawna) !== "1" && String(poprawna) !== "true") {
            nacisnij((ciag[klikniete.length] + 1) % liczbaKolorow);
            return;
        }
        while (faza === "odpowiedz") {
            if (!naTurze) {
                ciag = Swiatla.dluzszy(ciag, liczbaKolorow);
                klikniete = [];
                naTurze = true;
            }
            nacisnij(ciag[klikniete.length]);
        }
    }

    onKlawiszCyfry: (cyfra) => nacisnij(cyfra - 1)
    onKlawiszWybierz: (indeks) => nacisnij(indeks)

    // The clock of the player's turns: its game time flows only while the
    // player may click.
    CzasGry {
        id: czasTury
        plynie: gra.czasPlynie && gra.faza === "odpowiedz" && gra.naTurze
        tempo: gra.tempo
        onUplynelo: (ms) => {
            if (gra.faza === "odpowiedz")
                zegarTury.uplyw(ms);
        }
    }

    Zegar {
        id: zegarTury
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

    // --- The lamps in a circle round a small chalkboard -------------------

    readonly property int bokLampy: liczbaKolorow <= 4 ? 128 : 112
    readonly property int promien: liczbaKolorow <= 4 ? 170 : 178

    Item {
        id: krag
        objectName: "krag"
        width: 600
        height: 600
        x: 150
        // in the review, smaller and below the review row, which sits lower
        // under the time-out banner
        y: gra.wPrzegladzie ? (gra.koniecCzasu ? 140 : 100) : gra.liczbaKolorow === 3 ? 55 : 35
        scale: gra.wPrzegladzie ? (gra.koniecCzasu ? 0.55 : 0.6) : 1
        Behavior on y { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }
        Behavior on scale { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }

        Rectangle {
            // the hub: a round chalkboard in a wooden ring
            anchors.centerIn: parent
            width: 164
            height: width
            radius: width / 2
            color: Styl.drewno
            border.width: 2
            border.color: Styl.drewnoCiemne

            Rectangle {
                anchors.fill: parent
                anchors.margins: 9
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Styl.tablica }
                    GradientStop { position: 1; color: Styl.tablicaCiemna }
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 22
                    text: String(gra.ciag.length)
                    color: Styl.kreda
                    font.family: Styl.pismo
                    font.bold: true
                    font.pixelSize: 44
                }

                Grid {
                    // one chalk dot per lamp of the sequence: played or clicked so far
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 84
                    columns: 8
                    spacing: 5
                    Repeater {
                        model: gra.ciag.length
                        Rectangle {
                            required property int index
                            readonly property bool zaliczona: gra.faza === "pokaz" ? index <= gra.grana
                                                                                   : index < gra.klikniete.length
                            width: 11
                            height: 11
                            radius: 5.5
                            color: zaliczona ? Styl.kreda : "transparent"
                            border.width: 2
                            border.color: Styl.kreda
                            opacity: zaliczona ? 0.95 : 0.45
                            Behavior on color { ColorAnimation { duration: Styl.krotko } }
                        }
                    }
                }
            }
        }

        Repeater {
            id: lampy
            model: gra.liczbaKolorow
            SwiatlaLampa {
                required property int index
                readonly property var srodek: Swiatla.miejsce(index, gra.liczbaKolorow, gra.promien, 300, 300)
                objectName: "lampa" + index
                width: gra.bokLampy
                height: gra.bokLampy
                x: srodek.x - width / 2
                y: srodek.y - height / 2
                kolor: Swiatla.kolory[index]
                numer: index + 1
                zapalona: gra.swieci === index && !gra.wstrzymany
                wyrozniona: gra.faza === "odpowiedz" && gra.wyrozniony === index
                klikalna: gra.faza === "odpowiedz" && gra.naTurze && !gra.wstrzymany
                onKlikniety: gra.nacisnij(index)
            }
        }
    }

    // --- The lengths, on a paper card: top left in play, where no lamp
    // stands; bottom left in the review, clear of the review row.

    Rectangle {
        id: karteczka
        x: 24
        y: gra.wPrzegladzie ? 490 : 104
        Behavior on y { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }
        width: 252
        height: 90
        radius: 12
        color: Styl.papier
        border.width: 2
        border.color: Styl.papierCien
        rotation: -2

        Column {
            anchors.centerIn: parent
            spacing: 6
            Repeater {
                model: [[gra.tekst(7), gra.ciag.length], [gra.tekst(8), gra.dlugoscCelu]]
                Text {
                    required property var modelData
                    width: 224
                    text: modelData[0] + " " + modelData[1]
                    color: Styl.tusz
                    font.family: Styl.pismo
                    font.bold: true
                    font.pixelSize: 20
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                }
            }
        }
    }

    // --- The review: the last sequence, place by place ---------------------

    Row {
        id: przeglad
        objectName: "przeglad"
        anchors.horizontalCenter: parent.horizontalCenter
        y: gra.koniecCzasu ? 214 : 134 // below the time-out banner and the verdict
        spacing: gra.ciag.length > 12 ? 4 : 8
        visible: gra.wPrzegladzie
        opacity: gra.wPrzegladzie ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }

        Repeater {
            model: gra.wPrzegladzie ? gra.ciag.length : 0
            Item {
                id: pozycja
                required property int index
                readonly property int klik: index < gra.klikniete.length ? gra.klikniete[index] : -1
                readonly property string stan: klik < 0 ? "brak" : klik === gra.ciag[index] ? "dobrze" : "zle"
                width: gra.ciag.length > 12 ? 44 : 52
                height: width + 34

                Rectangle {
                    // the lamp that was due here: a green ring when it was
                    // clicked, else the amber one of what should have been
                    width: parent.width
                    height: width
                    radius: width / 2
                    color: pozycja.stan === "dobrze" ? Styl.dobrze : Styl.pominiete
                    opacity: pozycja.stan === "brak" ? 0.6 : 1

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 5
                        radius: width / 2
                        color: Swiatla.kolory[gra.ciag[pozycja.index]]
                        border.width: 2
                        border.color: "#FFFFFF"
                        Text {
                            anchors.centerIn: parent
                            text: String(gra.ciag[pozycja.index] + 1)
                            color: "#FFFFFF"
                            style: Text.Outline
                            styleColor: "#66000000"
                            font.family: Styl.pismo
                            font.bold: true
                            font.pixelSize: parent.width * 0.5
                        }
                    }
                }

                Rectangle {
                    // the lamp clicked instead: in the red ring of a mistake,
                    // with a cross
                    objectName: "pomylka"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.width + 2
                    width: 34
                    height: 34
                    radius: 17
                    visible: pozycja.stan === "zle"
                    color: pozycja.klik >= 0 ? Swiatla.kolory[pozycja.klik] : "transparent"
                    border.width: 4
                    border.color: Styl.zle
                    Text {
                        anchors.centerIn: parent
                        text: String(pozycja.klik + 1)
                        color: "#FFFFFF"
                        style: Text.Outline
                        styleColor: "#66000000"
                        font.family: Styl.pismo
                        font.bold: true
                        font.pixelSize: 17
                    }
                    Rectangle {
                        // a red cross badge on its corner
                        x: parent.width - 12
                        y: -6
                        width: 20
                        height: 20
                        radius: 10
                        color: Styl.zle
                        border.width: 2
                        border.color: "#FFFFFF"
                        Repeater {
                            model: [45, -45]
                            Rectangle {
                                required property int modelData
                                anchors.centerIn: parent
                                width: 11
                                height: 3
                                radius: 1.5
                                rotation: modelData
                                color: "#FFFFFF"
                            }
                        }
                    }
                }
            }
        }
    }
}
