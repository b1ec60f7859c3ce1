.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 3, "Świecące pola": the shining cells drawn on the
// board, the verdict and the review. Cells are numbered in reading order.
// `los` is the random source (Math.random when left out).

// How many cells may shine on a board of `rozmiar` × `rozmiar`: never all,
// so a marked cell always means something.
function ilePol(rozmiar, liczbaPol) {
    return Math.max(1, Math.min(liczbaPol, rozmiar * rozmiar - 1));
}

// One flag per cell, `liczbaPol` of them true, at random places.
function zadanie(rozmiar, liczbaPol, los) {
    var wszystkie = rozmiar * rozmiar;
    var numery = [];
    for (var i = 0; i < wszystkie; ++i)
        numery.push(i);
    var wybrane = Losowanie.potasuj(numery, los).slice(0, ilePol(rozmiar, liczbaPol));
    var swiecace = [];
    for (var k = 0; k < wszystkie; ++k)
        swiecace.push(wybrane.indexOf(k) >= 0);
    return swiecace;
}

function policz(flagi) {
    return flagi.filter(function (f) { return f; }).length;
}

// WIN: every one of the cells to mark is a marked cell that shone; NEUTRAL:
// at least half of them; LOST: fewer. A mark still missing counts as wrong.
function werdykt(swiecace, zaznaczone) {
    var trafione = 0;
    for (var i = 0; i < swiecace.length; ++i)
        if (swiecace[i] && zaznaczone[i])
            ++trafione;
    return Sprawdzanie.werdyktPolowy(trafione, Math.max(1, policz(swiecace)));
}

// How a cell looks in the review: "dobrze" marked and shone, "zle" marked
// but dark, "brak" shone but not marked, "" neither.
function stanPola(swiecilo, zaznaczone) {
    if (zaznaczone)
        return swiecilo ? "dobrze" : "zle";
    return swiecilo ? "brak" : "";
}

// The order in which the test entry point marks cells: the shining ones
// first for a right answer, the dark ones first for a wrong one.
function kolejnoscOdpowiedzi(swiecace, poprawna) {
    var kolejnosc = [];
    for (var i = 0; i < swiecace.length; ++i)
        if (swiecace[i] === poprawna)
            kolejnosc.push(i);
    for (var k = 0; k < swiecace.length; ++k)
        if (swiecace[k] !== poprawna)
            kolejnosc.push(k);
    return kolejnosc;
}
