import QtQuick

// The countdown clock of the answer: `start` gives the first tick with the
// whole limit, then one tick a second of game time down to 0, after which
// `uplynal` follows. It counts only the time it is given (`uplyw`), so it
// stops with the game's time when the game is paused.
QtObject {
    id: zegar

    property int limit: 30          // seconds
    property bool bezLimitu: false  // no limit: no tick at all
    property int zostalo: 0
    property bool liczy: false
    property real wSekundzie: 0     // ms into the current second

    signal tik(int zostalo)
    signal uplynal()

    function start() {
        if (bezLimitu || liczy)
            return;
        zostalo = Math.max(1, limit);
        wSekundzie = 0;
        liczy = true;
        tik(zostalo);
    }

    function stop() {
        liczy = false;
    }

    function uplyw(ms) {
        if (!liczy)
            return;
        wSekundzie += ms;
        while (liczy && wSekundzie >= 1000) {
            wSekundzie -= 1000;
            zostalo -= 1;
            tik(zostalo);
            if (zostalo <= 0) {
                liczy = false;
                uplynal();
            }
        }
    }
}
