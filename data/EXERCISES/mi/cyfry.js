.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 1, "Ciąg cyfr": drawing the row and judging the
// answer. `los` is the random source (Math.random when left out).

// `dlugosc` random digits in which no digit comes three times in a row.
function ciag(dlugosc, los) {
    var cyfry = [];
    while (cyfry.length < dlugosc) {
        var c = Losowanie.calkowita(10, los);
        var n = cyfry.length;
        if (n >= 2 && cyfry[n - 1] === c && cyfry[n - 2] === c)
            c = (c + 1 + Losowanie.calkowita(9, los)) % 10; // any of the other nine
        cyfry.push(c);
    }
    return cyfry;
}

// How many places of the row the answer got wrong; an empty place is wrong.
function bledy(ciag, wpisane) {
    return ciag.length - Sprawdzanie.policzPrawdziwe(Sprawdzanie.ocenyPozycji(ciag, wpisane));
}

// WIN: every digit right and in its place; NEUTRAL: exactly one place wrong
// in a row of at least 5 digits; LOST: anything else.
function werdykt(ciag, wpisane) {
    var b = bledy(ciag, wpisane);
    if (b === 0)
        return Sprawdzanie.WIN;
    return b === 1 && ciag.length >= 5 ? Sprawdzanie.NEUTRAL : Sprawdzanie.LOST;
}

// The side of a digit box for a row of `n` in `szerokosc` pixels.
function bokPola(n, szerokosc, odstep) {
    return Math.min(96, Math.floor((szerokosc - (n - 1) * odstep) / Math.max(1, n)));
}
