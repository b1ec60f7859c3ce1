.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 7, "Kolejność kart": the cards drawn, their shuffle,
// the verdict and the number of columns of the rows. `los` is the random source
// (Math.random when left out).

var ksztalty = ["kolo", "kwadrat", "trojkat", "gwiazda", "serce", "romb", "szesciokat", "ksiezyc", "krzyz", "kropla"];
var kolory = ["#E53935", "#1E88E5", "#43A047", "#FDD835", "#8E24AA", "#FB8C00", "#00ACC1", "#EC407A", "#6D4C41", "#3949AB"];
var miny = ["usmiech", "zdziwienie", "oczko", "jezyk", "smutek", "zeby", "spi", "okulary", "rumience", "gwizd"];
var kolorySkory = ["#FFD54F", "#FFB74D", "#AED581", "#81D4FA", "#F48FB1", "#CE93D8", "#FFCC80", "#80CBC4", "#E6EE9C", "#BCAAA4"];
var litery = ["A", "B", "C", "D", "E", "F", "H", "K", "L", "M", "N", "P", "R", "S", "T", "W", "Z"];

// `n` different cards of the kind `obrazki`, in the order to remember.
// A card is { ksztalt, kolor } (figury, buzki: ksztalt is the face) or
// { znak } (cyfry, litery).
function karty(n, obrazki, los) {
    var wynik = [];
    var i;
    if (obrazki === "cyfry" || obrazki === "litery") {
        var znaki = obrazki === "cyfry" ? ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"] : litery;
        var wybrane = Losowanie.potasuj(znaki, los).slice(0, n);
        for (i = 0; i < wybrane.length; ++i)
            wynik.push({ znak: wybrane[i] });
        return wynik;
    }
    var formy = Losowanie.potasuj(obrazki === "buzki" ? miny : ksztalty, los).slice(0, n);
    var barwy = Losowanie.potasuj(obrazki === "buzki" ? kolorySkory : kolory, los);
    for (i = 0; i < formy.length; ++i)
        wynik.push({ ksztalt: formy[i], kolor: barwy[i % barwy.length] });
    return wynik;
}

// The order in which `n` cards lie below for the answer: shuffled, never
// the order to remember (for two cards and more).
function rozsypka(n, los) {
    var kolejnosc = [];
    for (var i = 0; i < n; ++i)
        kolejnosc.push(i);
    if (n < 2)
        return kolejnosc;
    for (;;) {
        var proba = Losowanie.potasuj(kolejnosc, los);
        for (var k = 0; k < n; ++k)
            if (proba[k] !== k)
                return proba;
    }
}

// The first frame without a card, -1 when all are full.
function pierwszaWolna(ramki) {
    return ramki.indexOf(-1);
}

// Card k belongs in frame k: one mark per frame.
function oceny(ramki) {
    return ramki.map((k, miejsce) => k === miejsce);
}

// WIN: every card in its frame; NEUTRAL: at least half; LOST: fewer.
function werdykt(ramki) {
    return Sprawdzanie.werdyktPolowy(Sprawdzanie.policzPrawdziwe(oceny(ramki)), ramki.length);
}

// Columns of a row of n cards: one row up to six, two rows from seven.
function kolumny(n) {
    return n <= 6 ? Math.max(1, n) : Math.ceil(n / 2);
}
