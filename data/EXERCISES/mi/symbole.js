.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 10, "Szyfr znaków": the key table of symbols and
// numbers, the questions and the verdict. `los` is the random source
// (Math.random when left out).

// The symbols, as the names the picture component draws.
var znaki = ["gwiazda", "serce", "ksiezyc", "slonce", "kropla", "lisc", "chmura", "blyskawica", "nuta", "kotwica"];

// The key table: `liczbaSymboli` different symbols (no more than there are
// numbers) paired with different numbers 1..`zakres`, as [{ znak, liczba }];
// and `liczbaPytan` questions, indices into the table, repeats allowed but
// spread evenly, so every symbol comes back before any comes three times.
function zadanie(liczbaSymboli, liczbaPytan, zakres, los) {
    var n = Math.max(1, Math.min(liczbaSymboli, zakres, znaki.length));
    var wybrane = Losowanie.potasuj(znaki, los).slice(0, n);
    var liczby = Losowanie.potasuj(Array.from({ length: zakres }, (_, i) => i + 1), los).slice(0, n);
    var tabela = wybrane.map((znak, i) => ({ znak: znak, liczba: liczby[i] }));
    tabela.sort((a, b) => a.liczba - b.liczba);
    var pula = [];
    while (pula.length < liczbaPytan)
        pula = pula.concat(Losowanie.potasuj(Array.from({ length: n }, (_, i) => i), los));
    return { tabela: tabela, pytania: Losowanie.potasuj(pula.slice(0, liczbaPytan), los) };
}

// The right number of every question.
function wzor(tabela, pytania) {
    return pytania.map((i) => tabela[i].liczba);
}

// One mark per question: true when its box holds the right number.
function oceny(wzor, wpisane) {
    return wzor.map((liczba, i) => i < wpisane.length && wpisane[i] !== "" && Number(wpisane[i]) === liczba);
}

// WIN: every number right; NEUTRAL: at least half; LOST: fewer.
function werdykt(wzor, wpisane) {
    return Sprawdzanie.werdyktPolowy(Sprawdzanie.policzPrawdziwe(oceny(wzor, wpisane)), wzor.length);
}

// A box's text after the digit `cyfra`, keeping at most `cyfr` digits.
function dopisz(tekst, cyfra, cyfr) {
    return tekst.length < cyfr ? tekst + String(cyfra) : tekst;
}
