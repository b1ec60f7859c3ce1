.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 19, "Ile ich było?": the kinds and their numbers,
// the scattered picture, the verdict. `los` is the random source
// (Math.random when left out).

var rodzaje = ["gwiazdka", "pilka", "kwiatek", "rybka", "jablko", "serce"];

// `ile` different kinds, each { rodzaj, liczba 1..maksSztuk }.
function zadanie(ile, maksSztuk, los) {
    var wybrane = Losowanie.potasuj(rodzaje, los).slice(0, ile);
    return wybrane.map((r) => ({ rodzaj: r, liczba: 1 + Losowanie.calkowita(maksSztuk, los) }));
}

// The grid of the scattered picture: about twice as many cells as things,
// so a few things are drawn big and the most still fit; at most 10 × 5.
function siatkaRozsypania(zadanie) {
    var rzeczy = zadanie.reduce((suma, z) => suma + z.liczba, 0);
    var wiersze = Math.min(5, Math.max(2, Math.ceil(Math.sqrt(rzeczy))));
    return { kolumny: Math.min(10, Math.max(wiersze, Math.ceil(2 * rzeczy / wiersze))), wiersze: wiersze };
}

// The things scattered over a grid of `kolumny` × `wiersze` cells, one in a
// cell: { rodzaj, kolumna, wiersz, dx, dy, obrot }, dx and dy a nudge inside
// the cell (shares from −0.5 to 0.5), obrot in degrees.
function rozsypane(zadanie, kolumny, wiersze, los) {
    var komorki = [];
    for (var k = 0; k < kolumny * wiersze; ++k)
        komorki.push(k);
    komorki = Losowanie.potasuj(komorki, los);
    var rzeczy = [];
    for (var i = 0; i < zadanie.length; ++i) {
        for (var n = 0; n < zadanie[i].liczba && rzeczy.length < komorki.length; ++n) {
            var c = komorki[rzeczy.length];
            rzeczy.push({
                rodzaj: zadanie[i].rodzaj,
                kolumna: c % kolumny,
                wiersz: Math.floor(c / kolumny),
                dx: Losowanie.calkowita(100, los) / 100 - 0.5,
                dy: Losowanie.calkowita(100, los) / 100 - 0.5,
                obrot: Losowanie.calkowita(41, los) - 20
            });
        }
    }
    return rzeczy;
}

// WIN: every number right; NEUTRAL: at least half right, or the one number
// off by one; LOST: anything less. An empty box (-1) is wrong.
function werdykt(zadanie, wpisane) {
    var trafione = 0;
    for (var i = 0; i < zadanie.length; ++i)
        if (wpisane[i] === zadanie[i].liczba)
            ++trafione;
    if (zadanie.length === 1 && trafione === 0)
        return wpisane[0] >= 0 && Math.abs(wpisane[0] - zadanie[0].liczba) === 1
            ? Sprawdzanie.NEUTRAL : Sprawdzanie.LOST;
    return Sprawdzanie.werdyktPolowy(trafione, Math.max(1, zadanie.length));
}

// A wrong number as far from the right one as a digit gets: off by three.
function zlaLiczba(liczba) {
    return liczba <= 4 ? liczba + 3 : liczba - 3;
}
