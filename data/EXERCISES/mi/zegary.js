.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 18, "Godziny na zegarach": the times and the
// activities, the order of the answer, the verdict and the clock arithmetic.
// `los` is the random source (Math.random when left out).

// The captions of the clocks, in random order: the activities of a text
// "a,b,c", trimmed, empty ones skipped, each once; too few are topped up
// from `zapasowe` (the default text).
function czynnosci(tekst, zapasowe, ile, los) {
    var wynik = [];
    var zrodla = [String(tekst === undefined || tekst === null ? "" : tekst), String(zapasowe)];
    for (var z = 0; z < zrodla.length && (z === 0 || wynik.length < ile); ++z) {
        var czesci = zrodla[z].split(",");
        for (var i = 0; i < czesci.length; ++i) {
            var c = czesci[i].trim();
            if (c !== "" && wynik.indexOf(c) < 0)
                wynik.push(c);
        }
    }
    return Losowanie.potasuj(wynik, los);
}

// `ile` clock times { godzina 1..11, minuty }, all different, minutes a
// multiple of `dokladnosc`. Hour 12 is left out: every answer clock starts
// at 12:00, and an untouched clock must not score.
function czasy(ile, dokladnosc, los) {
    var wszystkie = [];
    for (var g = 1; g <= 11; ++g)
        for (var m = 0; m < 60; m += dokladnosc)
            wszystkie.push({ godzina: g, minuty: m });
    return Losowanie.potasuj(wszystkie, los).slice(0, ile);
}

// The place of each clock in the answer: a shuffle that moves at least one
// clock whenever there are two or more.
function miejscaOdpowiedzi(ile, los) {
    var poKolei = [];
    for (var i = 0; i < ile; ++i)
        poKolei.push(i);
    if (ile < 2)
        return poKolei;
    for (;;) {
        var miejsca = Losowanie.potasuj(poKolei, los);
        for (var k = 0; k < ile; ++k)
            if (miejsca[k] !== k)
                return miejsca;
    }
}

// The hour one step on (krok ±1), round the dial 1..12.
function nastepnaGodzina(godzina, krok) {
    return ((godzina - 1 + krok) % 12 + 12) % 12 + 1;
}

// The minutes one step of `dokladnosc` on, round the hour.
function nastepneMinuty(minuty, krok, dokladnosc) {
    return ((minuty + krok * dokladnosc) % 60 + 60) % 60;
}

// A wrong hour far round the dial from `godzina` (1..11), never 12, so that
// setting it always turns the hand.
function zlaGodzina(godzina) {
    return godzina < 6 ? godzina + 6 : godzina - 5;
}

function zgodny(zegar, ustawiony) {
    return ustawiony !== undefined && zegar.godzina === ustawiony.godzina && zegar.minuty === ustawiony.minuty;
}

// WIN: every clock right; NEUTRAL: at least half right, or the one clock
// with the hour right and the minutes wrong; LOST: anything less.
function werdykt(zegary, ustawione) {
    var trafione = 0;
    for (var i = 0; i < zegary.length; ++i)
        if (zgodny(zegary[i], ustawione[i]))
            ++trafione;
    if (zegary.length === 1 && trafione === 0)
        return ustawione[0] !== undefined && ustawione[0].godzina === zegary[0].godzina
            ? Sprawdzanie.NEUTRAL : Sprawdzanie.LOST;
    return Sprawdzanie.werdyktPolowy(trafione, Math.max(1, zegary.length));
}

// "7:05"
function napis(godzina, minuty) {
    return godzina + ":" + (minuty < 10 ? "0" : "") + minuty;
}

// Columns of the clock grid: one row up to four clocks, then three a row.
function kolumny(ile) {
    return ile <= 4 ? Math.max(1, ile) : 3;
}
