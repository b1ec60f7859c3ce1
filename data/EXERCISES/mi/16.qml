import QtQuick
import "../kit"
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "polka.js" as Polka

// Exercise 16, "Rzeczy na półce": objects stand in the compartments of a
// bookcase, then tumble to the floor; the player puts each back in its place
// (click the object, then the compartment, or drag it there).
//
// Test entry point: testOdpowiedz(poprawna) takes every object down and puts
// each in its own compartment ("1") or in the compartment of the next object
// (anything else, so none is in its place), through the same functions as
// the clicks, during the answer phase. It returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Zapamiętaj, gdzie stoją rzeczy", "Odłóż rzeczy na swoje miejsca"]
    asystentX: 600
    asystentY: 300

    // Options
    property string liczbaPolek: "6"
    property int liczbaPrzedmiotow: 4
    property int sekundyPokazu: 12

    function set_liczbaPolek(v) { liczbaPolek = Opcje.wybor(v, Polka.rozmiary, liczbaPolek); }
    function set_liczbaPrzedmiotow(v) { liczbaPrzedmiotow = Opcje.liczba(v, liczbaPrzedmiotow, 2, 12); }
    function set_czasPokazu(v) { sekundyPokazu = Opcje.liczba(v, sekundyPokazu, 1, 100); }

    // The game
    readonly property int polki: parseInt(liczbaPolek, 10)
    readonly property var siatka: Polka.siatka(polki)
    property var przedmioty: []         // what each object is
    property var miejsca: []            // the compartment of each object
    property var odpowiedz: []          // where the player put each, -1 the floor
    property var ulozone: []            // objects in the order they were put, for Backspace
    property int wybrany: -1            // the object picked up
    property var przechylenia: []       // how each lies on the floor, degrees
    readonly property int naPodlodze: odpowiedz.filter((m) => m < 0).length

    maPrzyciskPamietam: true
    czasPokazu: sekundyPokazu * 1000
    czasUkrycia: 900
    liczbaWyborow: przedmioty.length + polki
    odpowiedzGotowa: przedmioty.length > 0 && naPodlodze === 0
    werdykt: Polka.werdykt(miejsca, odpowiedz)

    onPrzygotowanie: {
        var z = Polka.zadanie(polki, liczbaPrzedmiotow);
        miejsca = z.miejsca;
        odpowiedz = z.miejsca.map(() => -1);
        przechylenia = z.miejsca.map(() => Math.round(Math.random() * 50 - 25));
        ulozone = [];
        wybrany = -1;
        przedmioty = z.przedmioty;
    }

    readonly property bool graSie: faza === "odpowiedz" && !wstrzymany

    function polozNa(przedmiot, polka) {
        var o = odpowiedz.slice();
        var u = ulozone.filter((p) => p !== przedmiot);
        var zajety = o.indexOf(polka);
        if (zajety >= 0) {
            // the one standing there goes down to the floor
            o[zajety] = -1;
            u = u.filter((p) => p !== zajety);
        }
        o[przedmiot] = polka;
        if (polka >= 0)
            u.push(przedmiot);
        odpowiedz = o;
        ulozone = u;
    }

    // A click on an object: one on the shelf goes back to the floor, one on
    // the floor is picked up (or put down again).
    function kliknijPrzedmiot(i) {
        if (!graSie || i < 0 || i >= przedmioty.length)
            return;
        if (odpowiedz[i] >= 0) {
            polozNa(i, -1);
            wybrany = -1;
        } else {
            wybrany = wybrany === i ? -1 : i;
        }
    }

    function kliknijPolke(p) {
        if (!graSie || p < 0 || p >= polki)
            return;
        if (wybrany >= 0) {
            polozNa(wybrany, p);
            wybrany = -1;
        } else if (odpowiedz.indexOf(p) >= 0) {
            polozNa(odpowiedz.indexOf(p), -1);
        }
    }

    function cofnij() {
        if (!graSie || ulozone.length === 0)
            return;
        polozNa(ulozone[ulozone.length - 1], -1);
    }

    function testOdpowiedz(poprawna) {
        var dobrze = String(poprawna) === "1" || String(poprawna) === "true";
        for (var i = 0; i < przedmioty.length; ++i)
            if (odpowiedz[i] >= 0)
                kliknijPrzedmiot(i);
        var n = przedmioty.length;
        for (var j = 0; j < n; ++j) {
            kliknijPrzedmiot(j);
            kliknijPolke(miejsca[dobrze ? j : (j + 1) % n]);
        }
    }

    onKlawiszWybierz: (indeks) => {
        if (indeks < przedmioty.length)
            kliknijPrzedmiot(indeks);
        else
            kliknijPolke(indeks - przedmioty.length);
    }
    onKlawiszCofnij: cofnij()

    // --- The bookcase -----------------------------------------------------------

    readonly property int ramka: 14
    readonly property int komorkaW: Math.min(140, Math.floor(600 / siatka.kolumny))
    readonly property int komorkaH: Math.floor(290 / siatka.wiersze)
    readonly property int bokNaPolce: Math.min(96, Math.floor(Math.min(komorkaW, komorkaH) * 0.74))

    Item {
        id: regal
        objectName: "regal"
        width: gra.siatka.kolumny * gra.komorkaW + 2 * gra.ramka
        height: gra.siatka.wiersze * gra.komorkaH + 2 * gra.ramka
        // in the review it keeps clear of the assistant below right
        x: gra.faza === "wynik" ? 24 : (gra.width - width) / 2
        y: gra.faza === "wynik" ? (gra.koniecCzasu ? 206 : 120) : 100
        Behavior on x { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }
        Behavior on y { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }

        Rectangle {
            x: 6
            y: 8
            width: parent.width
            height: parent.height
            radius: 8
            color: "#000000"
            opacity: 0.16
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            gradient: Gradient {
                GradientStop { position: 0; color: Styl.drewnoJasne }
                GradientStop { position: 1; color: Styl.drewno }
            }
            border.width: 2
            border.color: Styl.drewnoCiemne
        }

        Repeater {
            model: gra.polki
            Item {
                id: komorka
                required property int index
                readonly property int wlasciciel: gra.miejsca.indexOf(index)   // whose place it is
                readonly property int stoi: gra.odpowiedz.indexOf(index)       // who stands there
                readonly property string stan: gra.faza !== "wynik" || stoi < 0 ? ""
                                             : gra.miejsca[stoi] === index ? "dobrze" : "zle"
                objectName: "komorka" + index
                x: gra.ramka + (index % gra.siatka.kolumny) * gra.komorkaW
                y: gra.ramka + Math.floor(index / gra.siatka.kolumny) * gra.komorkaH
                width: gra.komorkaW
                height: gra.komorkaH

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 4
                    radius: 4
                    color: komorka.stan === "dobrze" ? Styl.dobrzeTlo : komorka.stan === "zle" ? Styl.zleTlo : "#F3E3C6"
                    border.width: komorka.stan === "" ? 1 : 4
                    border.color: komorka.stan === "dobrze" ? Styl.dobrze : komorka.stan === "zle" ? Styl.zle : Styl.drewnoCiemne
                    Rectangle {
                        // the shadow at the back of the compartment
                        width: parent.width
                        height: parent.height * 0.3
                        radius: 4
                        color: "#000000"
                        opacity: 0.07
                    }
                    Rectangle {
                        // the shelf board
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 6
                        color: Styl.drewnoCiemne
                        opacity: 0.45
                    }
                }

                Przedmiot {
                    // a faint copy of a misplaced object in its true place
                    objectName: "poprawka"
                    visible: gra.faza === "wynik" && komorka.wlasciciel >= 0
                             && gra.odpowiedz[komorka.wlasciciel] !== komorka.index
                    opacity: 0.4
                    bok: Math.round(gra.bokNaPolce * (komorka.stoi >= 0 ? 0.55 : 0.9))
                    x: komorka.stoi >= 0 ? komorka.width - bok - 6 : (komorka.width - bok) / 2
                    y: komorka.stoi >= 0 ? komorka.height - bok - 8 : (komorka.height - bok) / 2
                    rodzaj: komorka.wlasciciel >= 0 ? gra.przedmioty[komorka.wlasciciel] || "" : ""
                }

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 1
                    radius: 6
                    color: "transparent"
                    border.width: 3
                    border.color: Styl.wyroznienie
                    visible: gra.faza === "odpowiedz" && gra.wyrozniony === gra.przedmioty.length + komorka.index
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: gra.faza === "odpowiedz" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: gra.kliknijPolke(komorka.index)
                }
            }
        }

        Item {
            // the curtains, drawn while the show is paused
            anchors.fill: parent
            readonly property bool zaciagniete: gra.faza === "pokaz" && gra.wstrzymany
            z: 5
            Repeater {
                model: 2
                Rectangle {
                    required property int index
                    width: parent.zaciagniete ? parent.width / 2 + 2 : 0
                    height: parent.height
                    x: index === 0 ? 0 : parent.width - width
                    visible: width > 0
                    Behavior on width { NumberAnimation { duration: Styl.srednio; easing.type: Easing.OutCubic } }
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#A33A36" }
                        GradientStop { position: 0.5; color: "#C9524C" }
                        GradientStop { position: 1; color: "#A33A36" }
                    }
                    Repeater {
                        model: Math.floor(parent.width / 24)
                        Rectangle {
                            required property int index
                            x: 10 + index * 24
                            width: 3
                            height: parent.height
                            color: "#7E2B28"
                            opacity: 0.5
                        }
                    }
                }
            }
        }
    }

    // --- The floor and the objects ------------------------------------------

    readonly property int podlogaY: 430
    readonly property int kolumnyPodlogi: przedmioty.length <= 8 ? Math.max(1, przedmioty.length) : 6
    readonly property int wierszePodlogi: Math.ceil(przedmioty.length / kolumnyPodlogi)
    readonly property int komorkaPodlogiW: Math.min(120, Math.floor(840 / kolumnyPodlogi))
    readonly property int komorkaPodlogiH: Math.floor(156 / Math.max(1, wierszePodlogi))
    readonly property int bokNaPodlodze: Math.min(84, Math.floor(Math.min(komorkaPodlogiW, komorkaPodlogiH) * 0.86))

    Rectangle {
        // the floorboards
        x: 24
        y: gra.podlogaY - 6
        width: gra.width - 48
        height: gra.height - y - 12
        radius: 10
        color: Styl.papierCien
        opacity: gra.faza === "ukrycie" || gra.faza === "odpowiedz" ? 0.6 : 0
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }
        Repeater {
            model: 3
            Rectangle {
                required property int index
                y: (index + 1) * parent.height / 4
                width: parent.width
                height: 2
                color: Styl.drewnoJasne
                opacity: 0.6
            }
        }
    }

    Repeater {
        model: gra.przedmioty
        Item {
            id: rzecz
            required property string modelData
            required property int index
            // where it is now: its own compartment in the show, the player's
            // choice afterwards, or the floor
            readonly property int polka: gra.faza === "pokaz" ? gra.miejsca[index]
                                       : gra.odpowiedz[index] !== undefined ? gra.odpowiedz[index] : -1
            readonly property bool naPolce: polka >= 0
            readonly property int bok: naPolce ? gra.bokNaPolce : gra.bokNaPodlodze
            readonly property real pozX: naPolce ? regal.x + gra.ramka + (polka % gra.siatka.kolumny + 0.5) * gra.komorkaW
                                                 : (gra.width - gra.kolumnyPodlogi * gra.komorkaPodlogiW) / 2 + (index % gra.kolumnyPodlogi + 0.5) * gra.komorkaPodlogiW
            readonly property real pozY: naPolce ? regal.y + gra.ramka + (Math.floor(polka / gra.siatka.kolumny) + 0.5) * gra.komorkaH
                                                 : gra.podlogaY + (Math.floor(index / gra.kolumnyPodlogi) + 0.5) * gra.komorkaPodlogiH
            objectName: "przedmiot" + index
            z: obraz.Drag.active ? 10 : 2
            width: bok
            height: bok
            x: pozX - bok / 2
            y: pozY - bok / 2
            visible: gra.faza !== "czeka"
            rotation: naPolce || gra.faza === "wynik" ? 0 : (gra.przechylenia[index] || 0)
            Behavior on x { NumberAnimation { duration: 520; easing.type: Easing.OutCubic } }
            Behavior on y { NumberAnimation { duration: 620; easing.type: gra.faza === "ukrycie" ? Easing.OutBounce : Easing.OutCubic } }
            Behavior on rotation { NumberAnimation { duration: 620 } }
            Behavior on width { NumberAnimation { duration: 420 } }
            Behavior on height { NumberAnimation { duration: 420 } }

            Rectangle {
                // the ring of the object in hand
                anchors.fill: parent
                anchors.margins: -6
                radius: width / 2
                color: Styl.zaznaczenieTlo
                border.width: 3
                border.color: Styl.zaznaczenie
                visible: gra.wybrany === rzecz.index && gra.faza === "odpowiedz"
            }

            Przedmiot {
                id: obraz
                bok: rzecz.bok
                rodzaj: rzecz.modelData
                scale: gra.wybrany === rzecz.index && gra.faza === "odpowiedz" ? 1.12 : 1
                Behavior on scale { NumberAnimation { duration: Styl.krotko; easing.type: Easing.OutBack } }
                Drag.active: przeciagnij.drag.active
                Drag.hotSpot.x: width / 2
                Drag.hotSpot.y: height / 2
            }

            Rectangle {
                anchors.fill: parent
                anchors.margins: -8
                radius: 10
                color: "transparent"
                border.width: 3
                border.color: Styl.wyroznienie
                visible: gra.faza === "odpowiedz" && gra.wyrozniony === rzecz.index
            }

            MouseArea {
                id: przeciagnij
                anchors.fill: parent
                enabled: gra.faza === "odpowiedz"
                cursorShape: Qt.PointingHandCursor
                drag.target: gra.graSie ? obraz : null
                onClicked: gra.kliknijPrzedmiot(rzecz.index)
                onReleased: {
                    if (!drag.active)
                        return;
                    var srodek = obraz.mapToItem(regal, obraz.width / 2, obraz.height / 2);
                    var k = Math.floor((srodek.x - gra.ramka) / gra.komorkaW);
                    var w = Math.floor((srodek.y - gra.ramka) / gra.komorkaH);
                    obraz.x = 0;
                    obraz.y = 0;
                    if (k >= 0 && k < gra.siatka.kolumny && w >= 0 && w < gra.siatka.wiersze) {
                        gra.wybrany = rzecz.index;
                        gra.kliknijPolke(w * gra.siatka.kolumny + k);
                    }
                }
            }
        }
    }

    // An object of the bookcase, drawn in a `bok` × `bok` square.
    component Przedmiot: Canvas {
        property string rodzaj: ""
        property int bok: 64
        width: bok
        height: bok
        onRodzajChanged: requestPaint()
        onBokChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            if (rodzaj !== "")
                Polka.rysuj(ctx, rodzaj, bok);
        }
    }
}
