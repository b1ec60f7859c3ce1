import QtQuick
import "../kit"
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "plansza.js" as Plansza

// Exercise 3, "Świecące pola": some cells of a chalkboard grid shine for a
// moment; the player marks the same cells on the dark board.
//
// Test entry point: testOdpowiedz(poprawna) clears the marks and clicks the
// cells that shone ("1"), or as many dark cells as it can before any that
// shone (anything else), through the same path as a click, during the answer
// phase. It returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Zapamiętaj świecące pola", "Kliknij pola, które świeciły", "Do zaznaczenia:"]
    asystentX: 600
    asystentY: 0

    // Options; czasPokazu, the ms the cells shine, is the base's own show time.
    property int rozmiar: 4
    property int liczbaPol: 5

    function set_rozmiar(v) { rozmiar = Opcje.liczba(v, rozmiar, 3, 7); }
    function set_liczbaPol(v) { liczbaPol = Opcje.liczba(v, liczbaPol, 2, 16); }
    function set_czasPokazu(v) { czasPokazu = Opcje.liczba(v, czasPokazu, 1, 4900); }

    // The game
    property var swiecace: []           // one flag per cell: it shines in the show
    property var zaznaczone: []         // one flag per cell: the player's marks
    property int bok: rozmiar           // the board of the game drawn
    readonly property int doZaznaczenia: Plansza.policz(swiecace)
    readonly property int ileZaznaczonych: Plansza.policz(zaznaczone)

    czasPokazu: 2116
    czasUkrycia: 500
    liczbaWyborow: swiecace.length
    odpowiedzGotowa: doZaznaczenia > 0 && ileZaznaczonych === doZaznaczenia
    werdykt: Plansza.werdykt(swiecace, zaznaczone)

    onPrzygotowanie: {
        bok = rozmiar;
        swiecace = Plansza.zadanie(rozmiar, liczbaPol);
        zaznaczone = swiecace.map(() => false);
    }

    function przelacz(indeks) {
        if (faza !== "odpowiedz" || wstrzymany || indeks < 0 || indeks >= zaznaczone.length)
            return;
        if (!zaznaczone[indeks] && ileZaznaczonych >= doZaznaczenia)
            return;
        var z = zaznaczone.slice();
        z[indeks] = !z[indeks];
        zaznaczone = z;
    }

    function testOdpowiedz(poprawna) {
        for (var i = 0; i < zaznaczone.length; ++i)
            if (zaznaczone[i])
                przelacz(i);
        var kolejnosc = Plansza.kolejnoscOdpowiedzi(swiecace, String(poprawna) === "1" || String(poprawna) === "true");
        for (var k = 0; k < kolejnosc.length; ++k)
            przelacz(kolejnosc[k]);
    }

    onKlawiszWybierz: (indeks) => przelacz(indeks)

    // --- The board ----------------------------------------------------------------

    readonly property int odstep: bok > 5 ? 10 : 14
    readonly property int bokPola: Math.floor((396 - (bok - 1) * odstep) / bok)

    Item {
        id: tablica
        objectName: "tablica"
        readonly property int ramka: 18
        width: gra.bok * gra.bokPola + (gra.bok - 1) * gra.odstep + 2 * ramka
        height: width
        // in the review the board leaves the assistant's top-right corner
        // free, and shrinks below the banner after a time-out
        readonly property real skala: gra.wPrzegladzie && gra.koniecCzasu ? 0.84 : 1
        transformOrigin: Item.TopLeft
        scale: skala
        x: gra.wPrzegladzie ? Math.round((600 - width * skala) / 2) : (gra.width - width) / 2
        y: gra.wPrzegladzie ? (gra.koniecCzasu ? 208 : 124) : 104
        Behavior on scale { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }
        Behavior on x { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }
        Behavior on y { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }

        Rectangle {
            x: 4
            y: 7
            width: parent.width
            height: parent.height
            radius: 14
            color: "#000000"
            opacity: 0.18
        }

        Rectangle {
            // the wooden frame of the board
            anchors.fill: parent
            radius: 14
            border.width: 1
            border.color: Styl.drewnoCiemne
            gradient: Gradient {
                GradientStop { position: 0; color: Styl.drewnoJasne }
                GradientStop { position: 1; color: Styl.drewno }
            }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: tablica.ramka - 8
            radius: 8
            gradient: Gradient {
                GradientStop { position: 0; color: Styl.tablicaCiemna }
                GradientStop { position: 1; color: "#1B382A" }
            }
        }

        Grid {
            x: tablica.ramka
            y: tablica.ramka
            columns: gra.bok
            spacing: gra.odstep

            Repeater {
                model: gra.swiecace.length
                Pole {
                    required property int index
                    objectName: "pole" + index
                    width: gra.bokPola
                    height: gra.bokPola
                    readonly property bool swiecilo: gra.swiecace[index] === true
                    readonly property bool zaznaczonePole: gra.zaznaczone[index] === true
                    swieci: swiecilo && (gra.faza === "pokaz" || (gra.faza === "wynik" && !zaznaczonePole))
                    zaznaczone: zaznaczonePole && gra.faza !== "pokaz"
                    stan: gra.faza === "wynik" ? Plansza.stanPola(swiecilo, zaznaczonePole) : ""
                    wyrozniona: gra.faza === "odpowiedz" && gra.wyrozniony === index
                    onKlikniety: gra.przelacz(index)
                }
            }
        }
    }

    Rectangle {
        // how many marks are still to be made, on a paper label under the board
        objectName: "licznik"
        width: napisLicznika.implicitWidth + 40
        height: 40
        radius: 12
        x: (gra.width - width) / 2
        y: 544
        color: Styl.papier
        border.width: 2
        border.color: Styl.papierCien
        opacity: gra.faza === "odpowiedz" ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }

        Text {
            id: napisLicznika
            anchors.centerIn: parent
            text: gra.tekst(7) + " " + Math.max(0, gra.doZaznaczenia - gra.ileZaznaczonych)
            color: Styl.tusz
            font.family: Styl.pismo
            font.bold: true
            font.pixelSize: 22
        }
    }
}
