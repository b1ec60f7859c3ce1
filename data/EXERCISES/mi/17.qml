import QtQuick
import "../kit"
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "../kit/sprawdzanie.js" as Sprawdzanie
import "slowa.js" as Slowa

// Exercise 17, "Łańcuch słów": words appear one after another over the
// locomotive and ride into the wagons of a train; then the player loads them
// from the platform into the wagons in the same order. The task is drawn as
// in "Lista słów": the chain is the first words of the list, the extra words
// on the platform the next ones.
//
// Test entry point: testOdpowiedz(poprawna) empties the wagons and loads the
// chain in its order ("1") or shifted by one wagon (anything else, so no
// word is in its place), through the same function as a click on the
// platform, during the answer phase. It returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Zapamiętaj słowa i ich kolejność", "Załaduj słowa do wagoników w tej samej kolejności"]
    asystentX: 0
    asystentY: 0

    // Options
    property int dlugoscLancucha: 4
    property string dlugoscSlow: "4"
    property int tempoSlowa: 2116       // ms each word shows over the locomotive
    property int liczbaZmylek: 1

    function set_dlugoscLancucha(v) { dlugoscLancucha = Opcje.liczba(v, dlugoscLancucha, 2, 10); }
    function set_dlugoscSlow(v) { dlugoscSlow = Opcje.wybor(v, ["2s", "3s", "4", "5", "6", "7", "8"], dlugoscSlow); }
    function set_tempo(v) { tempoSlowa = Opcje.liczba(v, tempoSlowa, 4, 4900); }
    function set_liczbaZmylek(v) { liczbaZmylek = Opcje.liczba(v, liczbaZmylek, 0, 5); }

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
    property var lancuch: []            // the words, in wagon order
    property var peron: []              // the words on the platform
    property var wagony: []             // the platform index loaded in each wagon, -1 empty
    property int pokazywane: -1         // the word over the locomotive
    property int przykryte: 0           // wagons the show has filled and covered
    property bool jedzie: false         // the shown word rides to its wagon

    readonly property int ileZaladowanych: wagony.filter((w) => w >= 0).length
    readonly property var zaladowaneSlowa: wagony.map((w) => w >= 0 ? peron[w] : "")
    readonly property var oceny: Sprawdzanie.ocenyPozycji(lancuch, zaladowaneSlowa)

    czasPokazu: 0
    czasUkrycia: 600
    liczbaWyborow: peron.length
    odpowiedzGotowa: lancuch.length > 0 && ileZaladowanych === lancuch.length
    werdykt: Sprawdzanie.werdyktPolowy(Sprawdzanie.policzPrawdziwe(oceny), lancuch.length)

    onPrzygotowanie: {
        var zadanie = Slowa.zadanie(listy[dlugoscSlow] || [], dlugoscLancucha, liczbaZmylek);
        wagony = zadanie.lista.map(() => -1);
        peron = zadanie.kafelki.map((k) => k.slowo);
        lancuch = zadanie.lista;
        pokazywane = -1;
        przykryte = 0;
    }

    onPoczatekPokazu: pokazSlowo(0)

    // Each word over the locomotive for tempoSlowa ms, then a short ride.
    readonly property int czasJazdy: 480
    function pokazSlowo(i) {
        if (i >= lancuch.length) {
            pokazywane = -1;
            zakonczPokaz();
            return;
        }
        jedzie = false;
        pokazywane = i;
        poCzasie(tempoSlowa, () => {
            jedzie = true;
            poCzasie(czasJazdy, () => {
                przykryte = i + 1;
                pokazSlowo(i + 1);
            });
        });
    }

    function zaladuj(indeks) {
        if (faza !== "odpowiedz" || wstrzymany || indeks < 0 || indeks >= peron.length)
            return;
        var w = wagony.indexOf(indeks);
        if (w >= 0) {
            wyladuj(w);
            return;
        }
        var wolny = wagony.indexOf(-1);
        if (wolny < 0)
            return;
        var nowe = wagony.slice();
        nowe[wolny] = indeks;
        wagony = nowe;
    }

    function wyladuj(wagon) {
        if (faza !== "odpowiedz" || wstrzymany || wagon < 0 || wagon >= wagony.length || wagony[wagon] < 0)
            return;
        var nowe = wagony.slice();
        nowe[wagon] = -1;
        wagony = nowe;
    }

    // Backspace: the last loaded wagon.
    function cofnij() {
        for (var w = wagony.length - 1; w >= 0; --w) {
            if (wagony[w] >= 0) {
                wyladuj(w);
                return;
            }
        }
    }

    function testOdpowiedz(poprawna) {
        var dobrze = String(poprawna) === "1" || String(poprawna) === "true";
        for (var w = 0; w < wagony.length; ++w)
            wyladuj(w);
        var n = lancuch.length;
        for (var i = 0; i < n; ++i)
            zaladuj(peron.indexOf(lancuch[dobrze ? i : (i + 1) % n]));
    }

    onKlawiszWybierz: (indeks) => zaladuj(indeks)
    onKlawiszCofnij: cofnij()

    // --- The train ---------------------------------------------------------------

    // Up to five wagons a row; a longer train goes on in a second row.
    readonly property int wRzedzie: lancuch.length <= 5 ? Math.max(1, lancuch.length) : Math.ceil(lancuch.length / 2)
    readonly property int szerokoscLokomotywy: 150
    readonly property int szerokoscWagonu: Math.min(150, Math.floor((850 - szerokoscLokomotywy) / wRzedzie) - 8)
    readonly property int wysokoscWagonu: 84
    // the review needs room for the right words under the wagons
    readonly property int odstepRzedow: faza === "wynik" ? 136 : 124
    readonly property bool dwaRzedy: lancuch.length > 5
    readonly property int szerokoscPociagu: szerokoscLokomotywy + wRzedzie * (szerokoscWagonu + 8)

    Item {
        id: pociag
        objectName: "pociag"
        width: gra.szerokoscPociagu
        height: gra.odstepRzedow * (gra.dwaRzedy ? 2 : 1)
        x: (gra.width - width) / 2
        // the review rides below the assistant's corner; a one-row train
        // stands in the middle while the words come, with no platform below
        y: gra.faza === "wynik" ? (gra.dwaRzedy ? 312 : 350)
         : gra.dwaRzedy ? 184
         : gra.faza === "czeka" || gra.faza === "pokaz" ? 250 : 200
        Behavior on y { NumberAnimation { duration: 520; easing.type: Easing.InOutCubic } }

        Repeater {
            // the rails under each row
            model: gra.dwaRzedy ? 2 : 1
            Item {
                required property int index
                x: index === 0 ? 0 : gra.szerokoscLokomotywy - 10
                y: index * gra.odstepRzedow + gra.wysokoscWagonu + 14
                Behavior on y { NumberAnimation { duration: 520; easing.type: Easing.InOutCubic } }
                width: pociag.width - x
                height: 10
                Repeater {
                    model: Math.floor(parent.width / 22)
                    Rectangle {
                        required property int index
                        x: index * 22 + 4
                        y: 0
                        width: 8
                        height: 10
                        radius: 2
                        color: Styl.drewno
                    }
                }
                Rectangle {
                    y: 3
                    width: parent.width
                    height: 3
                    color: "#6D6A66"
                }
            }
        }

        Lokomotywa {
            x: 0
            y: gra.wysokoscWagonu + 14 - height
        }

        Repeater {
            model: gra.lancuch.length
            Item {
                id: wagon
                required property int index
                readonly property int rzad: Math.floor(index / gra.wRzedzie)
                readonly property bool zaladowany: gra.wagony[index] >= 0
                readonly property string stan: gra.faza !== "wynik" ? "" : gra.oceny[index] ? "dobrze" : "zle"
                readonly property bool przykryty: gra.faza === "pokaz" ? index < gra.przykryte
                                                  : gra.faza === "ukrycie" || (gra.faza === "odpowiedz" && !zaladowany)
                objectName: "wagon" + index
                x: gra.szerokoscLokomotywy + (index % gra.wRzedzie) * (gra.szerokoscWagonu + 8)
                y: rzad * gra.odstepRzedow
                Behavior on y { NumberAnimation { duration: 520; easing.type: Easing.InOutCubic } }
                width: gra.szerokoscWagonu
                height: gra.wysokoscWagonu + 14

                Rectangle {
                    // the coupling to the one in front
                    x: -10
                    y: gra.wysokoscWagonu - 22
                    width: 12
                    height: 6
                    color: Styl.tusz
                }

                Rectangle {
                    id: skrzynia
                    y: 10
                    width: parent.width
                    height: gra.wysokoscWagonu - 14
                    radius: 8
                    gradient: Gradient {
                        GradientStop { position: 0; color: Styl.drewnoJasne }
                        GradientStop { position: 1; color: Styl.drewno }
                    }
                    border.width: wagon.stan === "" ? 2 : 4
                    border.color: wagon.stan === "dobrze" ? Styl.dobrze : wagon.stan === "zle" ? Styl.zle : Styl.drewnoCiemne

                    Rectangle {
                        id: ladunek
                        anchors.fill: parent
                        anchors.margins: 7
                        radius: 5
                        color: wagon.stan === "dobrze" ? Styl.dobrzeTlo : wagon.stan === "zle" ? Styl.zleTlo : Styl.papier
                        Text {
                            anchors.fill: parent
                            anchors.margins: 4
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: wagon.zaladowany ? gra.zaladowaneSlowa[wagon.index] : ""
                            color: gra.kolorPisma
                            font.family: gra.czcionka
                            font.bold: true
                            font.pixelSize: 22
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 11
                        }
                    }

                    Rectangle {
                        // the tarpaulin over a hidden load
                        anchors.fill: ladunek
                        anchors.margins: -3
                        radius: 6
                        opacity: wagon.przykryty ? 1 : 0
                        visible: opacity > 0
                        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }
                        gradient: Gradient {
                            GradientStop { position: 0; color: Styl.tablica }
                            GradientStop { position: 1; color: Styl.tablicaCiemna }
                        }
                        Repeater {
                            model: 3
                            Rectangle {
                                required property int index
                                x: (index + 1) * parent.width / 4
                                width: 2
                                height: parent.height
                                color: Styl.kreda
                                opacity: 0.3
                            }
                        }
                    }

                    Text {
                        // the wagon's number
                        x: 6
                        y: -16
                        text: String(wagon.index + 1)
                        visible: gra.faza !== "wynik"
                        color: Styl.tusz
                        opacity: 0.7
                        font.family: Styl.pismo
                        font.bold: true
                        font.pixelSize: 13
                    }
                }

                Repeater {
                    model: 2
                    Rectangle {
                        required property int index
                        x: index === 0 ? 14 : wagon.width - 40
                        y: gra.wysokoscWagonu - 12
                        width: 26
                        height: 26
                        radius: 13
                        color: Styl.tusz
                        Rectangle {
                            anchors.centerIn: parent
                            width: 9
                            height: 9
                            radius: 4.5
                            color: Styl.papierCien
                        }
                    }
                }

                Rectangle {
                    // the right word, under a wrong wagon, below the rails
                    objectName: "poprawka"
                    visible: wagon.stan === "zle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: gra.wysokoscWagonu + 24
                    width: parent.width
                    height: 24
                    radius: 12
                    color: Styl.dobrze
                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: gra.lancuch[wagon.index] !== undefined ? gra.lancuch[wagon.index] : ""
                        color: "#FFFFFF"
                        font.family: Styl.pismo
                        font.bold: true
                        font.pixelSize: 16
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: wagon.zaladowany && gra.faza === "odpowiedz" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: gra.wyladuj(wagon.index)
                }
            }
        }

        Rectangle {
            // the word of the show: over the locomotive, then riding into its wagon
            id: dymek
            objectName: "dymek"
            readonly property int cel: Math.max(0, gra.pokazywane)
            visible: gra.faza === "pokaz" && gra.pokazywane >= 0
            width: gra.jedzie ? gra.szerokoscWagonu - 14 : 220
            height: gra.jedzie ? gra.wysokoscWagonu - 28 : 64
            x: gra.jedzie ? gra.szerokoscLokomotywy + (cel % gra.wRzedzie) * (gra.szerokoscWagonu + 8) + 7 : 0
            y: gra.jedzie ? Math.floor(cel / gra.wRzedzie) * gra.odstepRzedow + 17 : -86
            opacity: gra.jedzie ? 0.2 : 1
            radius: 14
            color: Styl.papier
            border.width: 3
            border.color: Styl.drewno
            Behavior on x { enabled: gra.jedzie; NumberAnimation { duration: gra.czasJazdy / gra.tempo; easing.type: Easing.InOutQuad } }
            Behavior on y { enabled: gra.jedzie; NumberAnimation { duration: gra.czasJazdy / gra.tempo; easing.type: Easing.InOutQuad } }
            Behavior on width { enabled: gra.jedzie; NumberAnimation { duration: gra.czasJazdy / gra.tempo } }
            Behavior on height { enabled: gra.jedzie; NumberAnimation { duration: gra.czasJazdy / gra.tempo } }
            Behavior on opacity { enabled: gra.jedzie; NumberAnimation { duration: gra.czasJazdy / gra.tempo; easing.type: Easing.InQuad } }

            Text {
                anchors.fill: parent
                anchors.margins: 8
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: gra.lancuch[dymek.cel] !== undefined ? gra.lancuch[dymek.cel] : ""
                color: gra.kolorPisma
                font.family: gra.czcionka
                font.bold: true
                font.pixelSize: 34
                fontSizeMode: Text.Fit
                minimumPixelSize: 12
            }
        }
    }

    // --- The platform ------------------------------------------------------------

    readonly property int kolumnyPeronu: peron.length <= 4 ? peron.length : 5
    Rectangle {
        // the platform's edge
        x: 24
        y: 420
        width: gra.width - 48
        height: 164
        radius: 14
        color: Styl.papierCien
        opacity: gra.faza === "odpowiedz" ? 0.55 : 0
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }
    }

    Grid {
        id: peronSiatka
        objectName: "peron"
        columns: Math.max(1, gra.kolumnyPeronu)
        spacing: 12
        rowSpacing: 10
        x: (gra.width - width) / 2
        y: 430 + Math.max(0, (146 - height) / 2)
        visible: gra.faza === "odpowiedz"
        readonly property int wysokosc: gra.peron.length > 10 ? 40 : 50

        Repeater {
            model: gra.peron
            Slowo {
                required property string modelData
                required property int index
                readonly property bool naWagonie: gra.wagony.indexOf(index) >= 0
                objectName: "slowo" + index
                width: 156
                height: peronSiatka.wysokosc
                tekst: modelData
                czcionka: gra.czcionka
                kolorPisma: gra.kolorPisma
                przygaszone: naWagonie
                zaznaczone: naWagonie
                wyrozniony: gra.faza === "odpowiedz" && gra.wyrozniony === index
                onKlikniety: gra.zaladuj(index)
            }
        }
    }

    // A small steam engine facing left, drawn from rounded shapes.
    component Lokomotywa: Item {
        width: gra.szerokoscLokomotywy - 12
        height: 112

        Rectangle {
            // the boiler
            x: 8
            y: 44
            width: 92
            height: 44
            radius: 20
            gradient: Gradient {
                GradientStop { position: 0; color: "#3E7A5C" }
                GradientStop { position: 1; color: Styl.tablicaCiemna }
            }
            border.width: 2
            border.color: "#183326"
        }
        Rectangle {
            // the chimney
            x: 20
            y: 22
            width: 20
            height: 28
            radius: 4
            color: Styl.tusz
        }
        Rectangle {
            x: 15
            y: 16
            width: 30
            height: 10
            radius: 4
            color: Styl.tusz
        }
        Rectangle {
            // the cab
            x: 86
            y: 18
            width: 50
            height: 70
            radius: 6
            color: Styl.drewno
            border.width: 2
            border.color: Styl.drewnoCiemne
            Rectangle {
                x: 10
                y: 10
                width: 30
                height: 24
                radius: 4
                color: "#FFF3C4"
                border.width: 2
                border.color: Styl.drewnoCiemne
            }
        }
        Rectangle {
            // the roof
            x: 80
            y: 12
            width: 62
            height: 10
            radius: 4
            color: Styl.drewnoCiemne
        }
        Rectangle {
            // the lamp
            x: 0
            y: 56
            width: 12
            height: 16
            radius: 4
            color: Styl.swiatlo
            border.width: 2
            border.color: Styl.tusz
        }
        Repeater {
            model: [[12, 30], [52, 30], [96, 36]]
            Rectangle {
                required property var modelData
                x: modelData[0]
                y: 112 - modelData[1]
                width: modelData[1]
                height: modelData[1]
                radius: width / 2
                color: Styl.tusz
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width * 0.36
                    height: width
                    radius: width / 2
                    color: Styl.zle
                }
            }
        }
    }
}
