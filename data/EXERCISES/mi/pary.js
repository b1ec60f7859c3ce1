.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 2, "Pary obrazków": dealing the cards, turning them
// and judging the game. `los` is the random source (Math.random when left
// out).

// The pictures of each set, as ParyObrazek draws them.
var figury = ["kolo", "kwadrat", "trojkat", "gwiazda", "serce", "romb", "szesciokat", "ksiezyc",
              "krzyz", "kropla", "kwiatek", "strzalka", "pierscien", "chmurka", "blyskawica"];
var buzki = 15;
var litery = ["A", "B", "C", "D", "E", "F", "G", "H", "K", "L", "M", "N", "P", "R", "S", "T", "U", "W", "Z"];
var barwy = ["#E53935", "#1E88E5", "#43A047", "#FB8C00", "#8E24AA", "#00897B", "#D81B60", "#6D4C41",
             "#3949AB", "#C0CA33", "#F4511E", "#00ACC1", "#5E35B1", "#7CB342", "#FDD835"];

// `n` different pictures of the set `zestaw`, each { zestaw, wzor, kolor }:
// `wzor` a shape name, a face number, or the text of a digit or letter.
function obrazki(zestaw, n, los) {
    var wzory;
    if (zestaw === "buzki") {
        wzory = [];
        for (var b = 0; b < buzki; ++b)
            wzory.push(b);
    } else if (zestaw === "cyfry") {
        wzory = ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"];
        // beyond ten pairs, two-digit numbers
        var liczby = [];
        for (var l = 10; l < 100; ++l)
            liczby.push(String(l));
        wzory = Losowanie.potasuj(wzory, los).concat(Losowanie.potasuj(liczby, los));
    } else {
        wzory = zestaw === "litery" ? litery : figury;
    }
    if (zestaw !== "cyfry")
        wzory = Losowanie.potasuj(wzory, los);
    var kolory = Losowanie.potasuj(barwy, los);
    var wynik = [];
    for (var i = 0; i < n && i < wzory.length; ++i)
        wynik.push({ zestaw: zestaw, wzor: wzory[i], kolor: zestaw === "figury" ? barwy[figury.indexOf(wzory[i])] : kolory[i % kolory.length] });
    return wynik;
}

// The cards of `liczbaPar` pairs, shuffled: each card is the number of its
// picture, every number twice.
function rozdaj(liczbaPar, los) {
    var karty = [];
    for (var i = 0; i < liczbaPar; ++i)
        karty.push(i, i);
    return Losowanie.potasuj(karty, los);
}

// A fresh table: nothing found, nothing turned, no miss.
function nowyStol(karty) {
    return { karty: karty, znalezione: karty.map(() => false), odkryte: [], pomylki: 0 };
}

// The player turns card `indeks`. Gives { stol, zdarzenie }: "nic" (the card
// cannot be turned), "pierwsza" (the first of two), "para" (two equal
// pictures: found) or "pomylka" (two different ones: a miss, both stay up
// until `zakryj`). A click while a miss is still up turns the miss back at
// once and counts as the next first card.
function odkryj(stol, indeks) {
    if (!Number.isInteger(indeks) || indeks < 0 || indeks >= stol.karty.length || stol.znalezione[indeks])
        return { stol: stol, zdarzenie: "nic" };
    var odkryte = stol.odkryte.length === 2 ? [] : stol.odkryte;
    if (odkryte.indexOf(indeks) >= 0)
        return { stol: stol, zdarzenie: "nic" };
    var nowy = { karty: stol.karty, znalezione: stol.znalezione, odkryte: odkryte.concat([indeks]), pomylki: stol.pomylki };
    if (nowy.odkryte.length === 1)
        return { stol: nowy, zdarzenie: "pierwsza" };
    var pierwsza = nowy.odkryte[0];
    if (stol.karty[pierwsza] === stol.karty[indeks]) {
        var znalezione = stol.znalezione.slice();
        znalezione[pierwsza] = true;
        znalezione[indeks] = true;
        nowy.znalezione = znalezione;
        nowy.odkryte = [];
        return { stol: nowy, zdarzenie: "para" };
    }
    nowy.pomylki += 1;
    return { stol: nowy, zdarzenie: "pomylka" };
}

// The two cards of a miss turn face down.
function zakryj(stol) {
    if (stol.odkryte.length !== 2)
        return stol;
    return { karty: stol.karty, znalezione: stol.znalezione, odkryte: [], pomylki: stol.pomylki };
}

function znalezionePary(stol) {
    return Sprawdzanie.policzPrawdziwe(stol.znalezione) / 2;
}

// WIN: every pair found with at most `dozwolone` misses; NEUTRAL: every pair
// found with more; LOST: some pair still hidden (the time ran out).
function werdykt(stol, dozwolone) {
    if (stol.karty.length === 0 || znalezionePary(stol) * 2 < stol.karty.length)
        return Sprawdzanie.LOST;
    return stol.pomylki <= dozwolone ? Sprawdzanie.WIN : Sprawdzanie.NEUTRAL;
}

// The grid for `n` cards, at most 6 columns and 5 rows: the one that gives
// the biggest cards in `szerokosc` × `wysokosc`, then the fewest empty
// places. Cards are 4:5 when there is room, down to square on a full table.
// Gives { kolumny, wiersze, szer, wys }.
function uklad(n, szerokosc, wysokosc, odstep) {
    var najlepszy = null;
    for (var k = 1; k <= 6; ++k) {
        var w = Math.ceil(n / k);
        if (w > 5)
            continue;
        var wiersz = (wysokosc - (w - 1) * odstep) / w;
        var szer = Math.min((szerokosc - (k - 1) * odstep) / k, wiersz, 130);
        var puste = k * w - n;
        if (!najlepszy || szer > najlepszy.szer + 0.5 || (Math.abs(szer - najlepszy.szer) <= 0.5 && puste < najlepszy.puste))
            najlepszy = { kolumny: k, wiersze: w, szer: szer, wys: Math.min(wiersz, szer * 1.25), puste: puste };
    }
    return { kolumny: najlepszy.kolumny, wiersze: najlepszy.wiersze,
             szer: Math.floor(najlepszy.szer), wys: Math.floor(najlepszy.wys) };
}

// A right game for the test entry point: the cards in the order of their
// pairs.
function kolejnoscPar(karty) {
    var kolejnosc = [];
    for (var i = 0; i < karty.length; ++i)
        if (kolejnosc.indexOf(i) < 0)
            kolejnosc.push(i, karty.indexOf(karty[i], i + 1));
    return kolejnosc;
}

// Two cards with different pictures, for a miss.
function rozneKarty(karty) {
    for (var i = 1; i < karty.length; ++i)
        if (karty[i] !== karty[0])
            return [0, i];
    return [];
}
