.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 9, "Trasa biedronki": a route over a board of
// `rozmiar` × `rozmiar` squares, numbered in reading order, and the verdict.
// `los` is the random source (Math.random when left out).

// The squares next to `pole`: up, down, left, right.
function sasiedzi(pole, rozmiar) {
    var w = Math.floor(pole / rozmiar);
    var k = pole % rozmiar;
    var wynik = [];
    if (w > 0) wynik.push(pole - rozmiar);
    if (w < rozmiar - 1) wynik.push(pole + rozmiar);
    if (k > 0) wynik.push(pole - 1);
    if (k < rozmiar - 1) wynik.push(pole + 1);
    return wynik;
}

// The square one step from `pole` in a direction "gora", "dol", "lewo",
// "prawo", or -1 off the board.
function krokW(pole, kierunek, rozmiar) {
    var w = Math.floor(pole / rozmiar);
    var k = pole % rozmiar;
    if (kierunek === "gora") return w > 0 ? pole - rozmiar : -1;
    if (kierunek === "dol") return w < rozmiar - 1 ? pole + rozmiar : -1;
    if (kierunek === "lewo") return k > 0 ? pole - 1 : -1;
    if (kierunek === "prawo") return k < rozmiar - 1 ? pole + 1 : -1;
    return -1;
}

// A walk of `kroki` steps from `start` that never visits a square twice and
// whose first step is not `zakazany`, as [start, …]; [] when there is none.
// Depth first with the neighbours shuffled, so every walk can come out.
function droga(start, kroki, rozmiar, zakazany, los) {
    var odwiedzone = [];
    odwiedzone[start] = true;
    var sciezka = [start];
    function dalej() {
        if (sciezka.length > kroki)
            return true;
        var opcje = Losowanie.potasuj(sasiedzi(sciezka[sciezka.length - 1], rozmiar), los);
        for (var i = 0; i < opcje.length; ++i) {
            var p = opcje[i];
            if (odwiedzone[p] || (sciezka.length === 1 && p === zakazany))
                continue;
            odwiedzone[p] = true;
            sciezka.push(p);
            if (dalej())
                return true;
            sciezka.pop();
            odwiedzone[p] = false;
        }
        return false;
    }
    return dalej() ? sciezka : [];
}

// The route of the show, [start, …, end] with `kroki` steps; a route longer
// than the board allows is cut to one step less than its squares. A start
// from which no such walk exists is replaced by another one.
function trasa(rozmiar, kroki, los) {
    var n = Math.min(kroki, rozmiar * rozmiar - 1);
    var starty = Losowanie.potasuj(Array.from({ length: rozmiar * rozmiar }, (_, i) => i), los);
    for (var i = 0; i < starty.length; ++i) {
        var d = droga(starty[i], n, rozmiar, -1, los);
        if (d.length > 0)
            return d;
    }
    return [0];
}

// How many of the player's steps (`kroki`, the squares after the start)
// follow the route before the first one that does not.
function zgodne(trasa, kroki) {
    var n = 0;
    while (n < kroki.length && n + 1 < trasa.length && kroki[n] === trasa[n + 1])
        ++n;
    return n;
}

// WIN: every step as on the route; NEUTRAL: at least the first half of them;
// LOST: a wrong (or missing) step in the first half.
function werdykt(trasa, kroki) {
    var wszystkie = trasa.length - 1;
    var dobre = zgodne(trasa, kroki);
    if (wszystkie > 0 && dobre >= wszystkie)
        return Sprawdzanie.WIN;
    return wszystkie > 0 && 2 * dobre >= wszystkie ? Sprawdzanie.NEUTRAL : Sprawdzanie.LOST;
}
