.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 4, "Lista słów": the task drawn from a word list,
// the verdict and the review. `los` is the random source (Math.random when
// left out).

// Easy everyday nouns, used when the program sent too few words.
var zapasowe = ["kot", "dom", "las", "sok", "pies", "mama", "tata", "lody", "ryba", "auto",
                "koza", "lis", "ser", "mak", "nos", "ul", "oko", "rak", "lew", "sowa",
                "żaba", "miś", "piłka", "lalka", "woda", "zupa", "jabłko", "gruszka", "słońce", "księżyc",
                "rower", "kwiat", "drzewo", "chmura", "zegar", "okno", "krzesło", "kubek"];

// The words of a list "#a#b#…": trimmed, empty ones skipped, each once.
function slowaListy(wartosc) {
    var wynik = [];
    var czesci = wartosc === undefined || wartosc === null ? [] : String(wartosc).split("#");
    for (var i = 0; i < czesci.length; ++i) {
        var s = czesci[i].trim();
        if (s !== "" && wynik.indexOf(s) < 0)
            wynik.push(s);
    }
    return wynik;
}

// The list to remember (the first `liczbaSlow` words) and the tiles of the
// answer: those words and the next `liczbaZmylek` as distractors, in random
// order, each { slowo, naLiscie }. Too few words are topped up from
// `zapasowe`.
function zadanie(slowa, liczbaSlow, liczbaZmylek, los) {
    var wszystkie = slowa.slice();
    for (var i = 0; i < zapasowe.length && wszystkie.length < liczbaSlow + liczbaZmylek; ++i)
        if (wszystkie.indexOf(zapasowe[i]) < 0)
            wszystkie.push(zapasowe[i]);
    var lista = wszystkie.slice(0, liczbaSlow);
    var zmylki = wszystkie.slice(liczbaSlow, liczbaSlow + liczbaZmylek);
    var kafelki = [];
    for (var k = 0; k < lista.length; ++k)
        kafelki.push({ slowo: lista[k], naLiscie: true });
    for (var m = 0; m < zmylki.length; ++m)
        kafelki.push({ slowo: zmylki[m], naLiscie: false });
    return { lista: lista, kafelki: Losowanie.potasuj(kafelki, los) };
}

function trafione(kafelki, zaznaczone) {
    var n = 0;
    for (var i = 0; i < kafelki.length; ++i)
        if (zaznaczone[i] && kafelki[i].naLiscie)
            ++n;
    return n;
}

// WIN: every one of the `liczbaSlow` marks on a word of the list; NEUTRAL:
// at least half of them; LOST: fewer. A mark the player did not make counts
// as wrong.
function werdykt(kafelki, zaznaczone, liczbaSlow) {
    return Sprawdzanie.werdyktPolowy(trafione(kafelki, zaznaczone), liczbaSlow);
}

// How a tile looks in the review: "dobrze" marked and on the list, "zle"
// marked but not on it, "brak" on the list but not marked, "" neither.
function stanKafelka(kafelek, zaznaczony) {
    if (zaznaczony)
        return kafelek.naLiscie ? "dobrze" : "zle";
    return kafelek.naLiscie ? "brak" : "";
}

// Columns of the tile grid: up to four.
function kolumny(n) {
    return n <= 6 ? 2 : n <= 12 ? 3 : 4;
}
