import QtQuick

// The keyboard of the answer, in the way every exercise uses it: digits,
// Backspace, the Left and Right arrows moving a highlight over the
// `liczbaWyborow` clickable items in reading order, Space acting on the
// highlighted one, and any other printable character. Keys are taken only
// while `aktywna`.
QtObject {
    id: klawiatura

    property bool aktywna: false
    property int liczbaWyborow: 0
    property int wyrozniony: -1     // the highlighted item, -1 none

    signal cyfra(int cyfra)
    signal cofnij()
    signal wybierz(int indeks)
    signal znak(string znak)

    onLiczbaWyborowChanged: {
        if (wyrozniony >= liczbaWyborow)
            wyrozniony = liczbaWyborow - 1;
    }

    // Moves the highlight by `krok` (±1), wrapping round; the first press
    // lands on the first or the last item.
    function przesun(krok) {
        if (liczbaWyborow <= 0)
            return;
        if (wyrozniony < 0)
            wyrozniony = krok > 0 ? 0 : liczbaWyborow - 1;
        else
            wyrozniony = (wyrozniony + krok + liczbaWyborow) % liczbaWyborow;
    }

    // True when the key was taken.
    function obsluz(zdarzenie) {
        if (!aktywna)
            return false;
        var k = zdarzenie.key;
        if (k >= Qt.Key_0 && k <= Qt.Key_9) {
            cyfra(k - Qt.Key_0);
            return true;
        }
        if (k === Qt.Key_Backspace) {
            cofnij();
            return true;
        }
        if (k === Qt.Key_Left || k === Qt.Key_Right) {
            przesun(k === Qt.Key_Right ? 1 : -1);
            return liczbaWyborow > 0;
        }
        if (k === Qt.Key_Space) {
            if (wyrozniony >= 0 && wyrozniony < liczbaWyborow)
                wybierz(wyrozniony);
            return true;
        }
        if (zdarzenie.text.length === 1 && zdarzenie.text.trim() !== "") {
            znak(zdarzenie.text);
            return true;
        }
        return false;
    }
}
