.pragma library
// The texts of "set_teksty": each followed by "#", known by position.

// Positions 0..4, the same in every exercise: what a movie shows when the
// program sent no texts, or an empty one at a position.
var wspolne = ["Brawo, dobrze!", "Prawie dobrze!", "Spróbuj jeszcze raz.", "Już pamiętam", "Koniec czasu!"];

// "a#b#" gives ["a", "b"]: the piece after the last "#" is dropped, the others
// are kept, empty ones too, so positions stay where they are.
function podziel(wartosc) {
    if (wartosc === undefined || wartosc === null)
        return [];
    var czesci = String(wartosc).split("#");
    czesci.pop();
    return czesci;
}

// The text at `pozycja`: the sent one, or when it is missing or empty the
// default (`wspolne` for 0..4, `wlasne[pozycja - 5]` after them), or "".
function wybierz(teksty, pozycja, wlasne) {
    var t = pozycja < teksty.length ? String(teksty[pozycja]).trim() : "";
    if (t !== "")
        return t;
    if (pozycja < wspolne.length)
        return wspolne[pozycja];
    var i = pozycja - wspolne.length;
    return wlasne && i < wlasne.length ? wlasne[i] : "";
}
