import QtQuick

// The game's own time, which flows only while `plynie` is true: a pause
// stops it exactly where it is. Everything timed in an exercise hangs on it
// (the show sequence, the hide transition, the clock), so one pause freezes
// them all. `tempo` runs it faster than real time (tests, the presentation).
Item {
    id: czas
    visible: false

    property bool plynie: false
    property real tempo: 1
    property real teraz: 0          // ms of game time so far
    property real ostatni: 0        // the wall clock at the last step
    property var zadania: []        // { termin, akcja }, the actions waiting
    property bool wKroku: false

    // Game time that has just passed, in ms.
    signal uplynelo(real ms)

    // Runs `akcja` when `ms` of game time have passed from now.
    function poCzasie(ms, akcja) {
        var lista = zadania;
        lista.push({ termin: teraz + Math.max(0, ms), akcja: akcja });
        zadania = lista;
    }

    function wyczysc() {
        zadania = [];
    }

    // A stalled event loop counts as at most this much time, so a player
    // loses nothing to a busy machine.
    readonly property int najdluzszyKrok: 200

    function krok() {
        if (wKroku)
            return;
        wKroku = true;
        var zegarSciany = Date.now();
        var ms = Math.min(najdluzszyKrok, Math.max(0, zegarSciany - ostatni)) * tempo;
        ostatni = zegarSciany;
        teraz += ms;
        uplynelo(ms);
        wykonajNalezne();
        wKroku = false;
    }

    // In the order they fall due; an action may schedule or clear others.
    function wykonajNalezne() {
        for (;;) {
            var najwczesniejsze = -1;
            for (var i = 0; i < zadania.length; ++i) {
                if (zadania[i].termin <= teraz && (najwczesniejsze < 0 || zadania[i].termin < zadania[najwczesniejsze].termin))
                    najwczesniejsze = i;
            }
            if (najwczesniejsze < 0)
                return;
            var akcja = zadania[najwczesniejsze].akcja;
            var lista = zadania;
            lista.splice(najwczesniejsze, 1);
            zadania = lista;
            akcja();
        }
    }

    // Stopping counts the moment up to now; starting begins a fresh step.
    onPlynieChanged: {
        if (plynie)
            ostatni = Date.now();
        else
            krok();
    }

    Timer {
        interval: 40
        repeat: true
        running: czas.plynie
        onTriggered: czas.krok()
    }
}
