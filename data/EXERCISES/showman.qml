import QtQuick

// The assistant's comment after a game: one of six characters stands in a
// corner of the exercise, facing it, and says the exclamation in a speech
// bubble. The program calls, in this order: set_teksty, set_orient, set_tryb,
// set_ruch, set_face, startuj; then it plays the movie. Nothing shows before.
Item {
    id: root
    width: 440
    height: 340

    property bool playing: false

    property string okrzyk: ""
    property string dopisek: ""   // the level message after "#", if any
    property int orient: 0        // 0 bottom left, 1 top left, 2 top right, 3 bottom right
    property bool pelny: true     // full comment; false: a calmer, shorter one
    property bool ruch: false     // the character walks in
    property int postacNr: 0
    property int rodzaj: 1        // 0 won, 1 neutral, 2 lost
    property bool gotowy: false
    property bool pokazany: false

    readonly property bool naLewo: orient === 0 || orient === 1
    readonly property bool naGorze: orient === 1 || orient === 2
    readonly property var akcenty: ["#B07A45", "#E8893A", "#3F5F99", "#33A9BC", "#4FA834", "#B0774D"]

    function set_teksty(tekst) {
        var caly = String(tekst);
        var krzyzyk = caly.indexOf("#");
        okrzyk = krzyzyk < 0 ? caly : caly.substring(0, krzyzyk);
        dopisek = krzyzyk < 0 ? "" : caly.substring(krzyzyk + 1).replace(/#/g, " ");
    }

    function set_orient(o) {
        orient = liczba(o, 3, 0);
    }

    function set_tryb(tryb) {
        pelny = String(tryb) !== "0";
    }

    function set_ruch(r) {
        ruch = String(r) === "1";
    }

    function set_face(ktora, jaki) {
        postacNr = liczba(ktora, 5, 0);
        rodzaj = liczba(jaki, 2, 1);
    }

    function startuj() {
        gotowy = true;
        if (playing)
            pokaz();
    }

    onPlayingChanged: {
        if (playing && gotowy)
            pokaz();
    }

    // A whole number 0..najwyzej, or `domyslna` for anything else.
    function liczba(tekst, najwyzej, domyslna) {
        var n = Number(String(tekst));
        return Number.isInteger(n) && n >= 0 && n <= najwyzej ? n : domyslna;
    }

    function pokaz() {
        if (pokazany)
            return;
        pokazany = true;
        wejscie.start();
    }

    function swietuj() {
        if (!pelny)
            return;
        postac.ozyw();
        for (var i = 0; i < ozdoby.count; ++i)
            ozdoby.itemAt(i).zablysnij();
    }

    Item {
        id: scenaPostaci
        objectName: "postac"
        x: (root.naLewo ? 0 : root.width - width) + przesuniecie
        y: root.naGorze ? 0 : root.height - height
        width: postac.width
        height: postac.height
        opacity: 0

        property real przesuniecie: 0

        Postac {
            id: postac
            objectName: "asystent"
            numer: root.postacNr
            mina: root.rodzaj
            doLewej: !root.naLewo
        }

        Repeater {
            id: ozdoby
            // [x, y] facing right; hearts encourage after a lost game
            model: root.rodzaj === 0 ? [[10, 44], [58, 0], [150, 10], [164, 74], [4, 128]]
                 : root.rodzaj === 1 ? [[14, 40], [156, 14], [166, 88]]
                 : [[160, 112], [148, 84]]
            Ozdoba {
                required property var modelData
                required property int index
                x: root.naLewo ? modelData[0] : scenaPostaci.width - width - modelData[0]
                y: modelData[1]
                serce: root.rodzaj === 2
                kolor: root.rodzaj === 2 ? "#FF7A9A" : root.rodzaj === 0 ? "#FFD23F" : "#FFE48A"
                opoznienie: index * 140
            }
        }
    }

    Dymek {
        id: dymek
        objectName: "dymek"
        anchors.fill: parent
        opacity: 0
        okrzyk: root.okrzyk
        dopisek: root.pelny ? root.dopisek : ""
        kolorDopisku: root.rodzaj === 2 ? "#C8602A" : "#2E8B57"
        akcent: root.akcenty[root.postacNr]
        ramkaX: root.naLewo ? root.width - ramkaSzerokosc - 8 : 8
        ramkaY: root.naGorze ? 64 : Math.max(6, 178 - ramkaWysokosc)
        ogonX: root.naLewo ? 162 : root.width - 162
        ogonY: scenaPostaci.y + 110
        ogonZLewej: root.naLewo
        ogonUGory: root.naGorze
    }

    SequentialAnimation {
        id: wejscie
        ParallelAnimation {
            NumberAnimation {
                target: scenaPostaci; property: "opacity"; from: 0; to: 1
                duration: root.ruch ? 380 : 240
            }
            NumberAnimation {
                target: scenaPostaci; property: "przesuniecie"
                from: root.ruch ? (root.naLewo ? -90 : 90) : 0; to: 0
                duration: root.ruch ? 560 : 0
                easing.type: Easing.OutBack
            }
        }
        ParallelAnimation {
            NumberAnimation {
                target: dymek; property: "opacity"; from: 0; to: 1
                duration: root.pelny ? 200 : 0
            }
            NumberAnimation {
                target: dymek; property: "skala"; from: root.pelny ? 0.2 : 1; to: 1
                duration: root.pelny ? 420 : 0
                easing.type: Easing.OutBack
                easing.overshoot: 0.6   // the bubble stays inside the movie
            }
        }
        ScriptAction { script: root.swietuj() }
    }
}
