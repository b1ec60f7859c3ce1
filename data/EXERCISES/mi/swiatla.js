.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 5, "Kolorowe światła": the growing sequence of
// lamps, the verdict and where the lamps stand. `los` is the random source
// (Math.random when left out).

// The lamps' colours, in the order the lamps are numbered.
var kolory = ["#E53935", "#43A047", "#1E88E5", "#FDD835", "#8E24AA", "#FB8C00"];

// The first round: `dlugosc` random lamps of `lamp`.
function poczatek(dlugosc, lamp, los) {
    var ciag = [];
    while (ciag.length < dlugosc)
        ciag.push(Losowanie.calkowita(lamp, los));
    return ciag;
}

// The sequence of the next round: one random lamp more at the end.
function dluzszy(ciag, lamp, los) {
    return ciag.concat([Losowanie.calkowita(lamp, los)]);
}

// WIN: a sequence of `cel` lamps repeated; NEUTRAL: one at least half as
// long as `cel` (rounded up); LOST: anything shorter.
function werdykt(powtorzona, cel) {
    if (powtorzona >= cel)
        return Sprawdzanie.WIN;
    return powtorzona >= Math.ceil(cel / 2) ? Sprawdzanie.NEUTRAL : Sprawdzanie.LOST;
}

// The centre of lamp `i` of `n` on a circle of radius `r` round (cx, cy),
// numbered clockwise from the top.
function miejsce(i, n, r, cx, cy) {
    var kat = -Math.PI / 2 + 2 * Math.PI * i / n;
    return { x: cx + r * Math.cos(kat), y: cy + r * Math.sin(kat) };
}
