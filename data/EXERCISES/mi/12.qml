import QtQuick
import "../kit"
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "telefony.js" as Telefony

// Exercise 12, "Numery telefonów": animal friends show their phone numbers;
// then the player dials each friend's number on a wooden phone.
//
// Test entry point: testOdpowiedz(poprawna) picks each friend in turn, clears
// the number and dials it ("1") or dials every digit wrong (anything else),
// through the same path as the friend cards and the keypad, during the
// answer phase. It returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Zapamiętaj numery telefonów", "Zadzwoń do:", "Usuń", "Kotek,Piesek,Misio,Zajączek,Żabka,Sówka"]
    asystentX: 0
    asystentY: 0

    // Options
    property int liczbaKontaktow: 2
    property int dlugoscNumeru: 5
    property int sekundyPokazu: 16

    function set_liczbaKontaktow(v) { liczbaKontaktow = Opcje.liczba(v, liczbaKontaktow, 1, 4); }
    function set_dlugoscNumeru(v) { dlugoscNumeru = Opcje.liczba(v, dlugoscNumeru, 3, 9); }
    function set_czasPokazu(v) { sekundyPokazu = Opcje.liczba(v, sekundyPokazu, 1, 100); }

    // The game
    property var kontakty: []           // { zwierze, numer }, in the order of the show
    property var kolejnosc: []          // the friends to dial, in the answer's order
    property var wpisane: []            // the digits dialled, one array per place of `kolejnosc`
    property int biezacy: 0             // the place of `kolejnosc` on the phone

    readonly property var imiona: Telefony.imiona(tekst(8))
    readonly property var numeryWKolejnosci: kolejnosc.map((k) => kontakty[k].numer)
    readonly property bool wszystkieGotowe: kolejnosc.length > 0
                                            && wpisane.every((w) => w.length === dlugoscNumeru)

    maPrzyciskPamietam: true
    czasPokazu: sekundyPokazu * 1000
    czasUkrycia: 700
    odpowiedzGotowa: wszystkieGotowe
    werdykt: Telefony.werdykt(numeryWKolejnosci, wpisane)

    onPrzygotowanie: {
        var zadanie = Telefony.zadanie(liczbaKontaktow, dlugoscNumeru);
        kontakty = zadanie.kontakty;
        kolejnosc = zadanie.kolejnosc;
        wpisane = kolejnosc.map(() => []);
        biezacy = 0;
    }

    function mozna() {
        return faza === "odpowiedz" && !wstrzymany;
    }

    function wpisz(cyfra) {
        if (!mozna() || wpisane[biezacy].length >= dlugoscNumeru)
            return;
        var w = wpisane.slice();
        w[biezacy] = w[biezacy].concat([cyfra]);
        wpisane = w;
        if (w[biezacy].length === dlugoscNumeru) {
            var skonczony = biezacy;
            poCzasie(500, () => przejdzDalej(skonczony));
        }
    }

    // Half a second after a number is complete the next unfinished friend
    // comes, unless the player has moved on meanwhile.
    function przejdzDalej(skonczony) {
        if (biezacy !== skonczony || wpisane[skonczony].length < dlugoscNumeru)
            return;
        for (var krok = 1; krok < kolejnosc.length; ++krok) {
            var i = (skonczony + krok) % kolejnosc.length;
            if (wpisane[i].length < dlugoscNumeru) {
                biezacy = i;
                return;
            }
        }
    }

    function cofnij() {
        if (!mozna() || wpisane[biezacy].length === 0)
            return;
        var w = wpisane.slice();
        w[biezacy] = w[biezacy].slice(0, w[biezacy].length - 1);
        wpisane = w;
    }

    function wybierzKontakt(miejsce) {
        if (mozna() && miejsce >= 0 && miejsce < kolejnosc.length)
            biezacy = miejsce;
    }

    function testOdpowiedz(poprawna) {
        var dobrze = String(poprawna) === "1" || String(poprawna) === "true";
        for (var m = 0; m < kolejnosc.length; ++m) {
            wybierzKontakt(m);
            while (mozna() && wpisane[m].length > 0)
                cofnij();
            var numer = kontakty[kolejnosc[m]].numer;
            for (var i = 0; i < numer.length; ++i)
                wpisz(dobrze ? numer[i] : (numer[i] + 1) % 10);
        }
    }

    onKlawiszCyfry: (cyfra) => wpisz(cyfra)
    onKlawiszCofnij: cofnij()

    readonly property var biezacyKontakt: kolejnosc.length > 0 ? kontakty[kolejnosc[biezacy]] : null

    // --- The friends' cards of the show ----------------------------------------

    Row {
        id: karty
        objectName: "karty"
        readonly property int szerokoscKarty: Math.min(200, Math.floor((840 - (gra.kontakty.length - 1) * spacing) / Math.max(1, gra.kontakty.length)))
        spacing: 24
        x: (gra.width - width) / 2
        y: 112
        visible: gra.faza === "pokaz" || gra.faza === "ukrycie"

        Repeater {
            model: gra.kontakty
            Karta {
                required property var modelData
                required property int index
                width: karty.szerokoscKarty
                height: 380
                odkryta: gra.faza === "pokaz"
                scale: gra.faza === "pokaz" ? 1 : 0.94
                Behavior on scale { NumberAnimation { duration: Styl.srednio } }

                TelefonyZwierzak {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 22
                    width: Math.min(150, parent.width - 30)
                    height: width
                    rodzaj: modelData.zwierze
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 196
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    text: gra.imiona[modelData.zwierze]
                    color: Styl.tusz
                    font.family: Styl.pismo
                    font.bold: true
                    font.pixelSize: 26
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                }
                Rectangle {
                    // the number on a small paper slip
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 250
                    width: parent.width - 20
                    height: 90
                    radius: 8
                    color: "#FFF3C4"
                    border.width: 2
                    border.color: Styl.papierCien
                    Text {
                        anchors.fill: parent
                        anchors.margins: 8
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: Telefony.wGrupach(modelData.numer)
                        color: gra.kolorPisma
                        font.family: gra.czcionka
                        font.bold: true
                        font.pixelSize: 34
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 14
                    }
                }
            }
        }
    }

    // --- The answer: friend cards and the phone ---------------------------------

    Row {
        id: przyjaciele
        objectName: "przyjaciele"
        readonly property int szerokosc: Math.min(190, Math.floor((840 - (gra.kolejnosc.length - 1) * spacing) / Math.max(1, gra.kolejnosc.length)))
        spacing: 14
        x: (gra.width - width) / 2
        y: 100
        visible: gra.faza === "odpowiedz"

        Repeater {
            model: gra.kolejnosc
            Item {
                id: przyjaciel
                required property int modelData
                required property int index
                readonly property bool biezacy: gra.biezacy === index
                readonly property bool gotowy: (gra.wpisane[index] || []).length === gra.dlugoscNumeru
                width: przyjaciele.szerokosc
                height: 64

                Rectangle {
                    width: parent.width
                    height: parent.height
                    y: przyjaciel.biezacy ? -4 : 0
                    radius: 12
                    color: przyjaciel.biezacy ? "#FFF3C4" : Styl.papier
                    border.width: przyjaciel.biezacy ? 3 : 2
                    border.color: przyjaciel.biezacy ? Styl.wyroznienie : Styl.papierCien
                    Behavior on y { NumberAnimation { duration: Styl.krotko } }

                    TelefonyZwierzak {
                        x: 6
                        y: 5
                        width: 54
                        height: 54
                        rodzaj: gra.kontakty[przyjaciel.modelData].zwierze
                    }
                    Text {
                        x: 64
                        width: parent.width - 64 - 42
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: gra.imiona[gra.kontakty[przyjaciel.modelData].zwierze]
                        color: Styl.tusz
                        font.family: Styl.pismo
                        font.bold: true
                        font.pixelSize: 18
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                    }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        radius: 12
                        color: przyjaciel.gotowy ? Styl.zaznaczenie : "transparent"
                        border.width: 2
                        border.color: przyjaciel.gotowy ? Styl.zaznaczenie : Styl.papierCien
                        Text {
                            anchors.centerIn: parent
                            visible: przyjaciel.gotowy
                            text: "✓"
                            color: "#FFFFFF"
                            font.family: Styl.pismo
                            font.bold: true
                            font.pixelSize: 16
                        }
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: gra.wybierzKontakt(przyjaciel.index)
                }
            }
        }
    }

    Item {
        id: telefon
        objectName: "telefon"
        width: 600
        height: 360
        x: (gra.width - width) / 2
        y: gra.faza === "odpowiedz" ? 182 : 230
        opacity: gra.faza === "odpowiedz" ? 1 : 0
        visible: opacity > 0
        Behavior on y { NumberAnimation { duration: Styl.srednio; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }

        Rectangle {
            x: 4
            y: 7
            width: parent.width
            height: parent.height
            radius: 30
            color: "#000000"
            opacity: 0.16
        }

        Rectangle {
            anchors.fill: parent
            radius: 30
            gradient: Gradient {
                GradientStop { position: 0; color: Styl.drewnoJasne }
                GradientStop { position: 1; color: Styl.drewno }
            }
            border.width: 3
            border.color: Styl.drewnoCiemne
        }

        Rectangle {
            // the screen: the friend and the number dialled so far
            id: ekran
            x: 20
            y: 18
            width: parent.width - 40
            height: 154
            radius: 14
            gradient: Gradient {
                GradientStop { position: 0; color: Styl.tablica }
                GradientStop { position: 1; color: Styl.tablicaCiemna }
            }
            border.width: 2
            border.color: Styl.drewnoCiemne

            Rectangle {
                x: 14
                y: 14
                width: 126
                height: 126
                radius: 63
                color: Styl.papier
                border.width: 3
                border.color: Styl.kreda
                TelefonyZwierzak {
                    anchors.centerIn: parent
                    width: 108
                    height: 108
                    rodzaj: gra.biezacyKontakt ? gra.biezacyKontakt.zwierze : 0
                }
            }

            Text {
                objectName: "imie"
                x: 156
                y: 14
                width: ekran.width - 170
                text: gra.biezacyKontakt ? gra.imiona[gra.biezacyKontakt.zwierze] : ""
                color: Styl.kreda
                font.family: Styl.pismo
                font.bold: true
                font.pixelSize: 30
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 14
            }

            TelefonyNumer {
                readonly property int dostepne: ekran.width - 170
                x: 156
                y: 70
                dlugosc: gra.dlugoscNumeru
                bok: Math.min(44, Math.floor(dostepne / (gra.dlugoscNumeru * 1.12 + 0.7)))
                cyfry: gra.wpisane[gra.biezacy] || []
                kursor: true
                czcionka: gra.czcionka
                kolorPisma: gra.kolorPisma
            }
        }

        PanelCyfr {
            objectName: "panel"
            x: (telefon.width - width) / 2
            y: 190
            enabled: gra.faza === "odpowiedz" && !gra.wstrzymany
            tekstUsun: gra.tekst(7)
            onCyfra: (cyfra) => gra.wpisz(cyfra)
            onUsun: gra.cofnij()
        }
    }

    // --- The review, clear of the assistant's top-left corner -------------------

    Column {
        id: przeglad
        objectName: "przeglad"
        readonly property int gora: gra.koniecCzasu ? 212 : 126
        readonly property int wiersz: Math.min(130, Math.floor((588 - gora) / Math.max(1, gra.kolejnosc.length)))
        readonly property int bok: Math.min(40, Math.floor(310 / (gra.dlugoscNumeru * 1.12 + 0.7)))
        x: 462
        y: gora + Math.max(0, (588 - gora - height) / 3)
        visible: gra.faza === "wynik"
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }

        Repeater {
            model: gra.faza === "wynik" ? gra.kolejnosc : []
            Item {
                id: wiersz
                required property int modelData
                required property int index
                readonly property var numer: gra.kontakty[modelData].numer
                readonly property bool dobrze: Telefony.bledyNumeru(numer, gra.wpisane[index]) === 0
                width: 420
                height: przeglad.wiersz

                TelefonyZwierzak {
                    id: twarz
                    y: 2
                    width: Math.min(80, wiersz.height - 24)
                    height: width
                    rodzaj: gra.kontakty[wiersz.modelData].zwierze
                }
                Text {
                    y: twarz.height + 2
                    width: Math.max(70, twarz.width)
                    horizontalAlignment: Text.AlignHCenter
                    text: gra.imiona[gra.kontakty[wiersz.modelData].zwierze]
                    color: Styl.tusz
                    font.family: Styl.pismo
                    font.bold: true
                    font.pixelSize: 15
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                }
                TelefonyNumer {
                    id: wpisany
                    x: 100
                    y: 4
                    dlugosc: gra.dlugoscNumeru
                    bok: przeglad.bok
                    cyfry: gra.wpisane[wiersz.index] || []
                    wzor: wiersz.numer
                    czcionka: gra.czcionka
                    kolorPisma: gra.kolorPisma
                }
                Text {
                    // the right number under a wrong one
                    objectName: "poprawka"
                    x: 100
                    y: wpisany.height + 10
                    visible: !wiersz.dobrze
                    text: "✓ " + Telefony.wGrupach(wiersz.numer)
                    color: Styl.dobrze
                    font.family: gra.czcionka
                    font.bold: true
                    font.pixelSize: Math.min(28, przeglad.bok)
                }
            }
        }
    }
}
