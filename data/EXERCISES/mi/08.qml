import QtQuick
import "../kit"
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "zmiany.js" as Zmiany

// Exercise 8, "Co się zmieniło?": a room full of things is shown; behind a
// curtain some of them change colour, move, vanish or appear, and the player
// puts rings on the places of the changes.
//
// Test entry point: testOdpowiedz(poprawna) takes every ring away and rings
// one place of each change ("1") or as many places where nothing changed
// (anything else), through the same path as a click, during the answer
// phase. It returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Przyjrzyj się dokładnie", "Co się zmieniło? Kliknij zmiany", "Do znalezienia:"]
    asystentX: 600
    asystentY: 0

    // Options
    property int liczbaObiektow: 8
    property int liczbaZmian: 2
    property string rodzajZmian: "2"
    property int sekundyPokazu: 12

    function set_liczbaObiektow(v) { liczbaObiektow = Opcje.liczba(v, liczbaObiektow, 3, 20); }
    function set_liczbaZmian(v) { liczbaZmian = Opcje.liczba(v, liczbaZmian, 1, 4); }
    function set_rodzajZmian(v) { rodzajZmian = Opcje.wybor(v, ["1", "2", "3"], rodzajZmian); }
    function set_czasPokazu(v) { sekundyPokazu = Opcje.liczba(v, sekundyPokazu, 1, 100); }

    // The game
    readonly property var sloty: Zmiany.sloty()
    property var przed: []              // the scene of the show
    property var po: []                 // the scene after the changes
    property var zmiany: []             // { typ, miejsca }
    property var pierscienie: []        // the places with a ring
    property bool zmienione: false      // the curtain hides the changed scene
    property bool kurtyna: false
    readonly property var pokazane: zmienione ? po : przed
    readonly property var znalezione: Zmiany.znalezione(zmiany, pierscienie)
    readonly property int doZnalezienia: Math.max(0, zmiany.length - pierscienie.length)

    maPrzyciskPamietam: true
    czasPokazu: sekundyPokazu * 1000
    czasUkrycia: 1000
    liczbaWyborow: sloty.length
    odpowiedzGotowa: zmiany.length > 0 && pierscienie.length === zmiany.length
    werdykt: Zmiany.werdykt(zmiany, pierscienie)

    onPrzygotowanie: {
        przed = Zmiany.scena(liczbaObiektow);
        var wynikZmian = Zmiany.zmien(przed, liczbaZmian, rodzajZmian);
        po = wynikZmian.po;
        zmiany = wynikZmian.zmiany;
        pierscienie = [];
        zmienione = false;
        kurtyna = false;
    }

    // The curtain falls, the scene changes behind it, and it rises with the answer.
    onPoczatekUkrycia: {
        kurtyna = true;
        poCzasie(450, () => { zmienione = true; });
    }
    onPoczatekOdpowiedzi: kurtyna = false

    function przelacz(slot) {
        if (faza !== "odpowiedz" || wstrzymany || slot < 0 || slot >= sloty.length)
            return;
        if (pierscienie.indexOf(slot) >= 0)
            pierscienie = pierscienie.filter((s) => s !== slot);
        else if (pierscienie.length < zmiany.length)
            pierscienie = pierscienie.concat([slot]);
    }

    function testOdpowiedz(poprawna) {
        var dobrze = String(poprawna) === "1" || String(poprawna) === "true";
        while (pierscienie.length > 0 && faza === "odpowiedz" && !wstrzymany)
            przelacz(pierscienie[0]);
        if (dobrze) {
            for (var i = 0; i < zmiany.length; ++i)
                przelacz(zmiany[i].miejsca[0]);
            return;
        }
        for (var s = 0; s < sloty.length; ++s)
            if (Zmiany.zmianaW(zmiany, s) < 0)
                przelacz(s);
    }

    onKlawiszWybierz: (indeks) => przelacz(indeks)

    // How a place looks in the review: "dobrze" a ring that found a change,
    // "zle" a ring that found nothing, "brak" a change nobody found.
    function stanSlotu(s) {
        if (faza !== "wynik")
            return "";
        var z = Zmiany.zmianaW(zmiany, s);
        if (pierscienie.indexOf(s) >= 0)
            return z >= 0 ? "dobrze" : "zle";
        return z >= 0 && !znalezione[z] && zmiany[z].miejsca[0] === s ? "brak" : "";
    }

    // --- The room ------------------------------------------------------------

    Item {
        id: scena
        objectName: "scena"
        readonly property bool wPrzegladzie: gra.faza === "wynik"
        // in the review the room fills the left part, below the verdict and
        // clear of the assistant in the top right corner
        x: wPrzegladzie ? 14 : 30
        y: wPrzegladzie ? (gra.koniecCzasu ? 214 : 160) : 100
        width: 840
        height: 420
        scale: wPrzegladzie ? 0.69 : 1
        transformOrigin: Item.TopLeft
        clip: true
        Behavior on x { NumberAnimation { duration: 450; easing.type: Easing.InOutCubic } }
        Behavior on y { NumberAnimation { duration: 450; easing.type: Easing.InOutCubic } }
        Behavior on scale { NumberAnimation { duration: 450; easing.type: Easing.InOutCubic } }

        Rectangle {
            // the wall, with faint wallpaper stripes
            width: parent.width
            height: 336
            gradient: Gradient {
                GradientStop { position: 0; color: "#FCEFD2" }
                GradientStop { position: 1; color: "#F3DDB3" }
            }
            Repeater {
                model: 21
                Rectangle {
                    required property int index
                    x: 14 + index * 40
                    width: 12
                    height: parent.height
                    color: "#E8C98F"
                    opacity: 0.25
                }
            }
        }

        Rectangle {
            // a window with sky behind
            x: 452
            y: 26
            width: 190
            height: 150
            radius: 6
            color: "#BFE3F7"
            border.width: 8
            border.color: "#FFFFFF"
            Rectangle { x: 91; y: 0; width: 8; height: parent.height; color: "#FFFFFF" }
            Rectangle { x: 0; y: 71; width: parent.width; height: 8; color: "#FFFFFF" }
            Rectangle { x: 24; y: 30; width: 46; height: 16; radius: 8; color: "#FFFFFF"; opacity: 0.8 }
        }

        Rectangle {
            // the floor: wooden planks
            y: 336
            width: parent.width
            height: parent.height - 336
            gradient: Gradient {
                GradientStop { position: 0; color: Styl.drewnoJasne }
                GradientStop { position: 1; color: Styl.drewno }
            }
            Repeater {
                model: 3
                Rectangle {
                    required property int index
                    y: 22 + index * 22
                    width: parent.width
                    height: 2
                    color: Styl.drewnoCiemne
                    opacity: 0.3
                }
            }
        }

        Repeater {
            // two shelves on the wall
            model: [112, 216]
            Item {
                required property int modelData
                Rectangle { x: 24; y: modelData; width: 384; height: 12; radius: 3; color: Styl.drewno; border.width: 1; border.color: Styl.drewnoCiemne }
                Rectangle { x: 60; y: modelData + 12; width: 10; height: 22; color: Styl.drewnoCiemne }
                Rectangle { x: 362; y: modelData + 12; width: 10; height: 22; color: Styl.drewnoCiemne }
            }
        }

        Item {
            // the table
            Rectangle { x: 476; y: 268; width: 352; height: 14; radius: 4; color: Styl.drewno; border.width: 1; border.color: Styl.drewnoCiemne }
            Rectangle { x: 492; y: 282; width: 14; height: 118; color: Styl.drewnoCiemne }
            Rectangle { x: 798; y: 282; width: 14; height: 118; color: Styl.drewnoCiemne }
        }

        Repeater {
            model: gra.pokazane
            ZmianyRzecz {
                required property var modelData
                readonly property var slot: gra.sloty[modelData.slot]
                x: slot.x - slot.bok / 2
                y: slot.y - slot.bok
                width: slot.bok
                height: slot.bok
                rodzaj: modelData.rodzaj
                kolor: modelData.kolor
            }
        }

        Repeater {
            // every place takes a ring: on a thing or where one could stand
            model: gra.sloty
            Item {
                id: miejsce
                required property var modelData
                required property int index
                readonly property bool maPierscien: gra.pierscienie.indexOf(index) >= 0
                readonly property string stan: gra.stanSlotu(index)
                objectName: "miejsce" + index
                x: modelData.x - width / 2
                y: modelData.y - modelData.bok / 2 - height / 2
                width: modelData.bok + 18
                height: width

                Rectangle {
                    // a faint hint under the mouse
                    anchors.fill: parent
                    radius: width / 2
                    color: "#FFFFFF"
                    opacity: mysz.containsMouse && gra.faza === "odpowiedz" && !miejsce.maPierscien ? 0.35 : 0
                }
                Rectangle {
                    id: pierscien
                    anchors.centerIn: parent
                    width: miejsce.maPierscien || miejsce.stan === "brak" ? parent.width : parent.width * 1.6
                    height: width
                    radius: width / 2
                    color: "transparent"
                    border.width: 6
                    border.color: miejsce.stan === "dobrze" ? Styl.dobrze
                                : miejsce.stan === "brak" ? Styl.swiatlo
                                : Styl.zle
                    opacity: miejsce.maPierscien || miejsce.stan === "brak" ? 1 : 0
                    Behavior on width { NumberAnimation { duration: Styl.krotko; easing.type: Easing.OutBack } }
                    Behavior on opacity { NumberAnimation { duration: Styl.krotko } }
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -5
                    radius: width / 2
                    color: "transparent"
                    border.width: 3
                    border.color: Styl.wyroznienie
                    visible: gra.faza === "odpowiedz" && gra.wyrozniony === miejsce.index
                }
                MouseArea {
                    id: mysz
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: gra.faza === "odpowiedz" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: gra.przelacz(miejsce.index)
                }
            }
        }

        Item {
            // the curtain: red velvet in folds
            id: zaslona
            width: parent.width
            height: parent.height
            y: gra.kurtyna ? 0 : -height - 10
            Behavior on y { NumberAnimation { duration: 380; easing.type: Easing.InOutQuad } }
            Row {
                Repeater {
                    model: 14
                    Rectangle {
                        width: 60
                        height: zaslona.height
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: "#8E1B22" }
                            GradientStop { position: 0.5; color: "#C62F36" }
                            GradientStop { position: 1; color: "#8E1B22" }
                        }
                    }
                }
            }
            Rectangle {
                y: parent.height - 18
                width: parent.width
                height: 18
                color: "#E0B040"
            }
        }

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: 3
            border.color: Styl.drewnoCiemne
        }
    }

    Text {
        // how many rings are still to be placed
        objectName: "licznik"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 536
        visible: gra.faza === "odpowiedz"
        text: gra.tekst(7) + " " + gra.doZnalezienia
        color: Styl.tusz
        font.family: Styl.pismo
        font.bold: true
        font.pixelSize: 24
    }
}
