import QtQuick
import QtMultimedia

// The sound effects. Setting `nr_dzwieku` to an effect's number plays it once
// at the volume `glosnosc_efektow` (0..100, "0" is silence). The number is
// cleared at once, so that setting the same number again plays it again.
Item {
    id: efekty

    property bool playing: false
    property string nr_dzwieku: ""
    property string glosnosc_efektow: "30"
    property string ostatni: ""     // the file of the effect started last
    property int odtworzone: 0      // how many effects have been started

    property list<SoundEffect> dzwieki: [
        SoundEffect { objectName: "1"; source: "efekt1.wav" },  // success chime
        SoundEffect { objectName: "2"; source: "efekt2.wav" },  // the click of every button
        SoundEffect { objectName: "3"; source: "efekt3.wav" },  // soft "not quite"
        SoundEffect { objectName: "4"; source: "efekt4.wav" },  // page turn, a soft whoosh
        SoundEffect { objectName: "5"; source: "efekt5.wav" }   // level-up fanfare
    ]

    function glosnosc() {
        var n = parseInt(glosnosc_efektow, 10);
        return isNaN(n) ? 0 : Math.max(0, Math.min(100, n));
    }

    onNr_dzwiekuChanged: {
        if (nr_dzwieku === "")
            return;
        var numer = nr_dzwieku;
        nr_dzwieku = "";
        var g = glosnosc();
        if (g === 0)
            return;
        for (var i = 0; i < dzwieki.length; ++i) {
            var d = dzwieki[i];
            if (d.objectName !== numer)
                continue;
            // squared, so that the loudness heard grows evenly with the slider
            d.volume = Math.pow(g / 100, 2);
            d.play();
            ostatni = String(d.source).split("/").pop();
            odtworzone += 1;
            return;
        }
    }
}
