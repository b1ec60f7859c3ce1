.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 8, "Co się zmieniło?": the room's places, the scene
// drawn into them, the changes made behind the curtain and the verdict.
// `los` is the random source (Math.random when left out).

var rodzaje = ["pilka", "kubek", "gwiazda", "ksiazka", "kwiat", "lampa", "jablko", "zegar", "latawiec", "akwarium"];
var kolory = ["#E53935", "#1E88E5", "#43A047", "#FDD835", "#8E24AA", "#FB8C00", "#EC407A", "#00ACC1"];

// The places of the room, in reading order: { x (centre), y (bottom), bok }.
// Two shelves of six, a table of five, the floor of seven.
function sloty() {
    var wynik = [];
    var i;
    for (i = 0; i < 6; ++i)
        wynik.push({ x: 62 + i * 62, y: 112, bok: 52 });
    for (i = 0; i < 6; ++i)
        wynik.push({ x: 62 + i * 62, y: 216, bok: 52 });
    for (i = 0; i < 5; ++i)
        wynik.push({ x: 520 + i * 66, y: 268, bok: 54 });
    for (i = 0; i < 7; ++i)
        wynik.push({ x: 60 + i * 120, y: 406, bok: 58 });
    return wynik;
}
var liczbaSlotow = 24;

function nowyObiekt(slot, zajete, los) {
    for (;;) {
        var o = { rodzaj: rodzaje[Losowanie.calkowita(rodzaje.length, los)],
                  kolor: kolory[Losowanie.calkowita(kolory.length, los)], slot: slot };
        var powtorka = zajete.some((z) => z.rodzaj === o.rodzaj && z.kolor === o.kolor);
        if (!powtorka || zajete.length >= rodzaje.length * kolory.length)
            return o;
    }
}

// `n` objects ({ rodzaj, kolor, slot }) on `n` different places, no two
// of the same kind and colour.
function scena(n, los) {
    var miejsca = Losowanie.potasuj(Array.from({ length: liczbaSlotow }, (v, i) => i), los).slice(0, n);
    miejsca.sort((a, b) => a - b);
    var obiekty = [];
    for (var i = 0; i < miejsca.length; ++i)
        obiekty.push(nowyObiekt(miejsca[i], obiekty, los));
    return obiekty;
}

// The scene after `liczbaZmian` changes of the kinds allowed by
// `rodzajZmian` ("1" colour, "2" also moving, "3" also vanishing and
// appearing): { po, zmiany }, each change { typ, miejsca } where `miejsca`
// are the places where a ring finds it. A change that needs a free place
// when there is none becomes a change of colour.
function zmien(obiekty, liczbaZmian, rodzajZmian, los) {
    var typy = rodzajZmian === "1" ? ["kolor"] : rodzajZmian === "2" ? ["kolor", "ruch"] : ["kolor", "ruch", "znika", "pojawia"];
    var po = obiekty.map((o) => ({ rodzaj: o.rodzaj, kolor: o.kolor, slot: o.slot }));
    var zajete = obiekty.map((o) => o.slot);
    var wolne = Losowanie.potasuj(Array.from({ length: liczbaSlotow }, (v, i) => i).filter((s) => zajete.indexOf(s) < 0), los);
    var kolejka = Losowanie.potasuj(po.map((o, i) => i), los);
    var zmiany = [];
    var usuniete = [];
    while (zmiany.length < liczbaZmian && (kolejka.length > 0 || wolne.length > 0)) {
        var typ = typy[Losowanie.calkowita(typy.length, los)];
        if ((typ === "ruch" || typ === "pojawia") && wolne.length === 0)
            typ = "kolor";
        if (typ === "pojawia") {
            var s = wolne.shift();
            var nowy = nowyObiekt(s, po, los);
            po.push(nowy);
            zmiany.push({ typ: typ, miejsca: [s] });
            continue;
        }
        if (kolejka.length === 0)
            break;
        var o = po[kolejka.shift()];
        if (typ === "kolor") {
            var inne = kolory.filter((k) => k !== o.kolor);
            o.kolor = inne[Losowanie.calkowita(inne.length, los)];
            zmiany.push({ typ: typ, miejsca: [o.slot] });
        } else if (typ === "ruch") {
            var skad = o.slot;
            o.slot = wolne.shift();
            zmiany.push({ typ: typ, miejsca: [skad, o.slot] });
        } else {
            usuniete.push(o);
            zmiany.push({ typ: typ, miejsca: [o.slot] });
        }
    }
    return { po: po.filter((x) => usuniete.indexOf(x) < 0), zmiany: zmiany };
}

// The change a ring at place `slot` finds, -1 none.
function zmianaW(zmiany, slot) {
    for (var i = 0; i < zmiany.length; ++i)
        if (zmiany[i].miejsca.indexOf(slot) >= 0)
            return i;
    return -1;
}

// One flag per change: a ring lies on one of its places.
function znalezione(zmiany, pierscienie) {
    return zmiany.map((z) => z.miejsca.some((s) => pierscienie.indexOf(s) >= 0));
}

// WIN: every change found; NEUTRAL: at least half, with two changes or
// more; LOST: fewer.
function werdykt(zmiany, pierscienie) {
    var wszystkie = zmiany.length;
    var trafione = Sprawdzanie.policzPrawdziwe(znalezione(zmiany, pierscienie));
    if (trafione >= wszystkie)
        return Sprawdzanie.WIN;
    return wszystkie >= 2 && 2 * trafione >= wszystkie ? Sprawdzanie.NEUTRAL : Sprawdzanie.LOST;
}
