import QtQuick
import "../kit"
import "../kit/siatka.js" as Siatka
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "twarze.js" as Twarze

// Exercise 6, "Twarze i imiona": drawn characters are introduced with their
// names; then they move to new places and the player pins the right name
// tag on each (click a tag, then a face, or drag the tag onto the face).
//
// Test entry point: testOdpowiedz(poprawna) gives every tag back and pins on
// each face its own name ("1") or the name of another character, so that no
// face has its own (anything else), through the same path as the clicks,
// during the answer phase. It returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Zapamiętaj, jak kto ma na imię", "Przypnij każdemu jego imię",
                   "Ala,Ola,Ela,Ewa,Iza,Zosia,Hania,Kasia,Basia,Jola,Kuba,Adam,Olek,Tomek,Bartek,Kamil,Piotr,Jan,Igor,Filip"]
    asystentX: 0
    asystentY: 0

    // Options
    property int liczbaTwarzy: 4
    property int liczbaZmylek: 1
    property int sekundyPokazu: 16

    function set_liczbaTwarzy(v) { liczbaTwarzy = Opcje.liczba(v, liczbaTwarzy, 2, 10); }
    function set_liczbaZmylek(v) { liczbaZmylek = Opcje.liczba(v, liczbaZmylek, 0, 6); }
    function set_czasPokazu(v) { sekundyPokazu = Opcje.liczba(v, sekundyPokazu, 1, 100); }

    // The game
    property var postacie: []           // { twarz, imie } in the order of the show
    property var miejsca: []            // miejsca[p]: the character at place p in the answer
    property var tagi: []               // the names of the answer, alphabetical
    property var przypiete: []          // przypiete[p]: the tag pinned at place p, -1 none
    property int wybranyTag: -1         // the tag picked up, -1 none
    readonly property int n: postacie.length
    readonly property var oceny: Twarze.oceny(postacie, miejsca, tagi, przypiete)

    maPrzyciskPamietam: true
    czasPokazu: sekundyPokazu * 1000
    czasUkrycia: 900
    liczbaWyborow: tagi.length + n
    odpowiedzGotowa: n > 0 && przypiete.indexOf(-1) < 0
    werdykt: Twarze.werdykt(postacie, miejsca, tagi, przypiete)

    onPrzygotowanie: losujZadanie()
    // The names are text 7, which comes after startuj: the task is drawn
    // again with them while the game still waits.
    onTekstyChanged: {
        if (faza === "czeka" && przygotowana)
            losujZadanie();
    }

    function losujZadanie() {
        var zadanie = Twarze.zadanie(tekst(7), liczbaTwarzy, liczbaZmylek);
        postacie = zadanie.postacie;
        miejsca = zadanie.miejsca;
        tagi = zadanie.tagi;
        przypiete = miejsca.map(() => -1);
        wybranyTag = -1;
    }

    function mozna() {
        return faza === "odpowiedz" && !wstrzymany;
    }

    function przypnij(t, p) {
        if (!mozna() || t < 0 || t >= tagi.length || p < 0 || p >= n)
            return;
        var nowe = przypiete.map((x) => x === t ? -1 : x);
        nowe[p] = t;
        przypiete = nowe;
        wybranyTag = -1;
    }

    function zdejmij(p) {
        if (!mozna() || p < 0 || p >= n || przypiete[p] < 0)
            return;
        var nowe = przypiete.slice();
        nowe[p] = -1;
        przypiete = nowe;
    }

    function kliknijTag(t) {
        if (!mozna())
            return;
        var p = przypiete.indexOf(t);
        if (p >= 0)
            zdejmij(p);
        else
            wybranyTag = wybranyTag === t ? -1 : t;
    }

    function kliknijTwarz(p) {
        if (!mozna())
            return;
        if (wybranyTag >= 0)
            przypnij(wybranyTag, p);
        else
            zdejmij(p);
    }

    function testOdpowiedz(poprawna) {
        var dobrze = String(poprawna) === "1" || String(poprawna) === "true";
        for (var p = 0; p < n; ++p)
            zdejmij(p);
        for (var q = 0; q < n; ++q) {
            var c = dobrze ? miejsca[q] : (miejsca[q] + 1) % n;
            kliknijTag(tagi.indexOf(postacie[c].imie));
            kliknijTwarz(q);
        }
    }

    onKlawiszWybierz: (indeks) => {
        if (indeks < tagi.length)
            kliknijTag(indeks);
        else
            kliknijTwarz(indeks - tagi.length);
    }
    onKlawiszCofnij: wybranyTag = -1

    // --- Layout ------------------------------------------------------------

    readonly property bool dwaRzedy: n > 5
    readonly property int kolumny: Twarze.kolumny(n)
    readonly property int szerTwarzy: dwaRzedy ? 124 : 140
    readonly property int wysTwarzy: dwaRzedy ? 110 : 150
    readonly property int wysTagu: dwaRzedy ? 36 : 42
    readonly property int wysMiejsca: wysTwarzy + 6 + wysTagu
    readonly property int goraTwarzy: dwaRzedy ? 102 : 110
    readonly property int kolumnyTagow: tagi.length <= 6 ? tagi.length : Math.ceil(tagi.length / 2)
    readonly property int szerTagu: kolumnyTagow > 6 ? 100 : 124
    readonly property int goraTagow: dwaRzedy ? 448 : 372
    // The review lies below the assistant's corner: each face with its tag
    // and, when wrong, its right name beside it.
    readonly property int szerKomorki: 162
    readonly property int wysKomorki: 96
    readonly property int goraPrzegladu: dwaRzedy ? 350 : 380

    function miejsceTwarzy(p) {
        return Siatka.miejsce(p, n, kolumny, szerTwarzy, wysMiejsca, 16, 8, gra.width / 2, goraTwarzy);
    }
    function komorka(p) {
        return Siatka.miejsce(p, n, kolumny, szerKomorki, wysKomorki, 10, 8, gra.width / 2, goraPrzegladu);
    }
    function miejsceTagu(t) {
        return Siatka.miejsce(t, tagi.length, kolumnyTagow, szerTagu, 44, 8, 10, gra.width / 2, goraTagow);
    }

    // Where a pinned tag lies at place p, and where a free one lies.
    function polozenieTagu(t) {
        var p = przypiete.indexOf(t);
        if (p < 0)
            return miejsceTagu(t);
        if (faza === "wynik") {
            var k = komorka(p);
            return { x: k.x + 62, y: k.y + 12, w: 100, h: 34 };
        }
        var m = miejsceTwarzy(p);
        return { x: m.x, y: m.y + wysTwarzy + 6, w: szerTwarzy, h: wysTagu };
    }

    // --- The characters ------------------------------------------------------

    Repeater {
        // the empty place for a tag under each face
        model: gra.faza === "odpowiedz" ? gra.n : 0
        Rectangle {
            required property int index
            readonly property var m: gra.miejsceTwarzy(index)
            x: m.x + 4
            y: m.y + gra.wysTwarzy + 6
            width: gra.szerTwarzy - 8
            height: gra.wysTagu
            radius: height / 2
            color: "#0F000000"
            border.width: 2
            border.color: Styl.papierCien
        }
    }

    Repeater {
        model: gra.n
        Item {
            id: postac
            required property int index
            readonly property int miejsce: gra.faza === "czeka" || gra.faza === "pokaz" ? index : gra.miejsca.indexOf(index)
            readonly property bool wPrzegladzie: gra.faza === "wynik"
            readonly property var m: wPrzegladzie ? gra.komorka(miejsce) : gra.miejsceTwarzy(miejsce)
            readonly property bool pomylka: wPrzegladzie && gra.oceny[miejsce] === false
            objectName: "postac" + index
            x: m.x
            y: m.y
            width: wPrzegladzie ? 58 : gra.szerTwarzy
            height: wPrzegladzie ? 86 : gra.wysTwarzy
            Behavior on x { NumberAnimation { duration: 650; easing.type: Easing.InOutCubic } }
            Behavior on y { NumberAnimation { duration: 650; easing.type: Easing.InOutCubic } }
            Behavior on width { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }
            Behavior on height { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }

            Rectangle {
                x: 2
                y: 4
                width: parent.width
                height: parent.height
                radius: 12
                color: "#000000"
                opacity: 0.12
            }
            Rectangle {
                id: ramka
                anchors.fill: parent
                radius: 12
                color: Styl.papier
                border.width: postac.wPrzegladzie || wyroznienie.visible ? 4 : 2
                border.color: postac.wPrzegladzie ? (postac.pomylka ? Styl.zle : Styl.dobrze)
                            : gra.wybranyTag >= 0 && mysz.containsMouse ? Styl.zaznaczenie : Styl.papierCien
                clip: true
                TwarzePostac {
                    anchors.fill: parent
                    anchors.margins: 3
                    twarz: gra.postacie[postac.index] ? gra.postacie[postac.index].twarz : ({})
                }
            }
            Rectangle {
                id: wyroznienie
                anchors.fill: parent
                anchors.margins: -6
                radius: 16
                color: "transparent"
                border.width: 3
                border.color: Styl.wyroznienie
                visible: gra.faza === "odpowiedz" && gra.wyrozniony === gra.tagi.length + postac.miejsce
            }
            MouseArea {
                id: mysz
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: gra.faza === "odpowiedz" ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: gra.kliknijTwarz(postac.miejsce)
            }

            Slowo {
                // the name tag of the show
                x: 0
                y: parent.height + 6
                width: parent.width
                height: gra.wysTagu
                tekst: gra.postacie[postac.index] ? gra.postacie[postac.index].imie : ""
                czcionka: gra.czcionka
                kolorPisma: gra.kolorPisma
                opacity: gra.faza === "pokaz" ? 1 : 0
                visible: opacity > 0
                enabled: false
                Behavior on opacity { NumberAnimation { duration: 300 } }
            }

            Rectangle {
                // the right name, beside a wrong face
                objectName: "poprawka"
                x: 62
                y: 52
                width: 100
                height: 30
                radius: 15
                color: Styl.dobrzeTlo
                border.width: 2
                border.color: Styl.dobrze
                visible: postac.pomylka
                Text {
                    anchors.fill: parent
                    anchors.margins: 4
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: gra.postacie[postac.index] ? gra.postacie[postac.index].imie : ""
                    color: Styl.dobrze
                    font.family: gra.czcionka
                    font.bold: true
                    font.pixelSize: 17
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                }
            }
        }
    }

    // --- The name tags -------------------------------------------------------

    Repeater {
        model: gra.tagi.length
        Item {
            id: tag
            required property int index
            readonly property var p: gra.polozenieTagu(index)
            readonly property int naMiejscu: gra.przypiete.indexOf(index)
            objectName: "tag" + index
            x: p.x
            y: p.y
            z: 2
            width: p.w !== undefined ? p.w : gra.szerTagu
            height: p.h !== undefined ? p.h : 44
            opacity: gra.faza === "odpowiedz" || (gra.faza === "wynik" && naMiejscu >= 0) ? 1 : 0
            visible: opacity > 0
            Behavior on x { NumberAnimation { duration: 360; easing.type: Easing.OutCubic } }
            Behavior on y { NumberAnimation { duration: 360; easing.type: Easing.OutCubic } }
            Behavior on width { NumberAnimation { duration: 360; easing.type: Easing.OutCubic } }
            Behavior on height { NumberAnimation { duration: 360; easing.type: Easing.OutCubic } }
            Behavior on opacity { NumberAnimation { duration: Styl.srednio } }

            Slowo {
                anchors.fill: parent
                tekst: gra.tagi[tag.index] || ""
                czcionka: gra.czcionka
                kolorPisma: gra.kolorPisma
                zaznaczone: gra.wybranyTag === tag.index
                wyrozniony: gra.faza === "odpowiedz" && gra.wyrozniony === tag.index
                stan: gra.faza === "wynik" && tag.naMiejscu >= 0 ? (gra.oceny[tag.naMiejscu] ? "dobrze" : "zle") : ""
                scale: zaznaczone ? 1.08 : 1
                Behavior on scale { NumberAnimation { duration: Styl.krotko; easing.type: Easing.OutBack } }
            }

            MouseArea {
                // a click picks the tag up or gives it back; a drag pins it
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                enabled: gra.faza === "odpowiedz"
                drag.target: gra.wstrzymany ? null : duch
                drag.threshold: 6
                onPressed: {
                    var punkt = tag.mapToItem(gra, 0, 0);
                    duch.x = punkt.x;
                    duch.y = punkt.y;
                    duch.width = tag.width;
                    duch.height = tag.height;
                    duch.tag = tag.index;
                }
                onClicked: gra.kliknijTag(tag.index)
                onReleased: {
                    if (drag.active)
                        gra.upusc(tag.index, duch.x + duch.width / 2, duch.y + duch.height / 2);
                    duch.tag = -1;
                }
            }
        }
    }

    // Pins tag t on the face under the point (x, y), if any.
    function upusc(t, x, y) {
        for (var p = 0; p < n; ++p) {
            var m = miejsceTwarzy(p);
            if (x >= m.x && x <= m.x + szerTwarzy && y >= m.y && y <= m.y + wysMiejsca) {
                przypnij(t, p);
                return;
            }
        }
    }

    Slowo {
        // the tag under the mouse while it is dragged
        id: duch
        property int tag: -1
        z: 5
        visible: tag >= 0 && (Math.abs(x - gra.polozenieTagu(tag).x) > 6 || Math.abs(y - gra.polozenieTagu(tag).y) > 6)
        tekst: tag >= 0 ? gra.tagi[tag] : ""
        czcionka: gra.czcionka
        kolorPisma: gra.kolorPisma
        zaznaczone: true
        opacity: 0.9
        enabled: false
    }
}
