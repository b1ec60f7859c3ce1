.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 12, "Numery telefonów": the friends and their
// numbers, the verdict and how a number is written. `los` is the random
// source (Math.random when left out).

// The animals in the order of their names in text 8.
var LICZBA_ZWIERZAT = 6;
var zapasoweImiona = ["Kotek", "Piesek", "Misio", "Zajączek", "Żabka", "Sówka"];

// The six names of "a,b,c,…"; a missing or empty one keeps its default.
function imiona(tekst) {
    var czesci = tekst === undefined || tekst === null ? [] : String(tekst).split(",");
    var wynik = [];
    for (var i = 0; i < LICZBA_ZWIERZAT; ++i) {
        var s = i < czesci.length ? czesci[i].trim() : "";
        wynik.push(s !== "" ? s : zapasoweImiona[i]);
    }
    return wynik;
}

// `dlugosc` digits, the first never 0, as a phone number starts.
function numer(dlugosc, los) {
    var cyfry = [1 + Losowanie.calkowita(9, los)];
    while (cyfry.length < dlugosc)
        cyfry.push(Losowanie.calkowita(10, los));
    return cyfry;
}

// `liczba` different animals, each { zwierze, numer } with its own number,
// and the order in which the player dials them (indices into `kontakty`).
function zadanie(liczba, dlugosc, los) {
    var zwierzeta = Losowanie.potasuj([0, 1, 2, 3, 4, 5], los).slice(0, liczba);
    var kontakty = [];
    var zapisane = [];
    for (var i = 0; i < zwierzeta.length; ++i) {
        var n = numer(dlugosc, los);
        while (zapisane.indexOf(n.join("")) >= 0)
            n = numer(dlugosc, los);
        zapisane.push(n.join(""));
        kontakty.push({ zwierze: zwierzeta[i], numer: n });
    }
    var kolejnosc = [];
    for (var k = 0; k < kontakty.length; ++k)
        kolejnosc.push(k);
    return { kontakty: kontakty, kolejnosc: Losowanie.potasuj(kolejnosc, los) };
}

// Digits written in groups of three from the left: "512 384 9".
function wGrupach(cyfry) {
    var t = "";
    for (var i = 0; i < cyfry.length; ++i)
        t += (i > 0 && i % 3 === 0 ? " " : "") + cyfry[i];
    return t;
}

function bledyNumeru(numer, wpisany) {
    return numer.length - Sprawdzanie.policzPrawdziwe(Sprawdzanie.ocenyPozycji(numer, wpisany || []));
}

// `numery` and `wpisane` in the same order. WIN: every number right;
// NEUTRAL: with two or more friends at least half of the numbers right,
// with one friend exactly one digit wrong (a missing digit is wrong);
// LOST: anything less.
function werdykt(numery, wpisane) {
    if (numery.length === 0)
        return Sprawdzanie.LOST;
    if (numery.length === 1) {
        var b = bledyNumeru(numery[0], wpisane[0]);
        return b === 0 ? Sprawdzanie.WIN : b === 1 ? Sprawdzanie.NEUTRAL : Sprawdzanie.LOST;
    }
    var trafione = 0;
    for (var i = 0; i < numery.length; ++i)
        if (bledyNumeru(numery[i], wpisane[i]) === 0)
            ++trafione;
    return Sprawdzanie.werdyktPolowy(trafione, numery.length);
}
