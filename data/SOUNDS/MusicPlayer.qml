import QtQuick
import QtMultimedia

// The background music player: startuj(tracks, volume) takes six "0"/"1"
// characters switching the tracks muzyka1.mp3 … muzyka6.mp3 on or off and a
// volume 0..100; the switched-on tracks play one after another, round and
// round. changeVolume(volume) changes the volume while it plays.
Item {
    id: gracz

    property bool playing: false
    // true: the music waits for Play; false: it starts with startuj
    property bool czekaNaPlay: false
    property var utwory: []        // the switched-on tracks' files, in order
    property int biezacy: -1       // index into utwory of the track playing
    property int glosnosc: 20
    readonly property url zrodlo: odtwarzacz.source
    readonly property bool gra: odtwarzacz.playbackState === MediaPlayer.PlayingState

    function startuj(wlaczone, glosnoscTekst) {
        var znaki = String(wlaczone);
        var wybrane = [];
        for (var k = 0; k < 6; ++k) {
            if (znaki.charAt(k) === "1")
                wybrane.push("muzyka" + (k + 1) + ".mp3");
        }
        changeVolume(glosnoscTekst);
        odtwarzacz.stop();
        odtwarzacz.source = "";
        biezacy = -1;
        utwory = wybrane;
        if (wybrane.length > 0)
            graj(0);
    }

    // The program passes a stored volume unchecked: keep it within 0..100.
    function changeVolume(glosnoscTekst) {
        var n = parseInt(String(glosnoscTekst), 10);
        glosnosc = isNaN(n) ? 0 : Math.max(0, Math.min(100, n));
    }

    function nastepny() {
        if (utwory.length > 0)
            graj((biezacy + 1) % utwory.length);
    }

    function graj(indeks) {
        biezacy = indeks;
        var plik = Qt.resolvedUrl(utwory[indeks]);
        if (String(odtwarzacz.source) === String(plik))
            odtwarzacz.setPosition(0);
        else
            odtwarzacz.source = plik;
        if (playing || !czekaNaPlay)
            odtwarzacz.play();
    }

    onPlayingChanged: {
        if (playing && biezacy >= 0)
            odtwarzacz.play();
    }

    MediaPlayer {
        id: odtwarzacz
        // squared, so that the loudness heard grows evenly with the slider
        audioOutput: AudioOutput {
            volume: Math.pow(gracz.glosnosc / 100, 2)
        }
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.EndOfMedia)
                gracz.nastepny();
        }
    }
}
