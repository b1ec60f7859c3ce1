.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 13, "Daty i wydarzenia": events with dates, near
// dates to choose from, how a date is written and typed, the verdict. A date
// is { d, m, r }; `format` is "dm", "r" or "dmr". `los` is the random source
// (Math.random when left out).

var zapasoweMiesiace = ["stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca", "lipca",
                        "sierpnia", "września", "października", "listopada", "grudnia"];
var zapasoweWydarzenia = ["Urodziny babci", "Wycieczka do zoo", "Bal przebierańców", "Mecz piłki nożnej",
                          "Koncert w szkole", "Przeprowadzka", "Wyjazd nad morze", "Ślub cioci"];
var ROK_OD = 1900;
var ROK_DO = 2030;

function lista(tekst) {
    var wynik = [];
    var czesci = tekst === undefined || tekst === null ? [] : String(tekst).split(",");
    for (var i = 0; i < czesci.length; ++i) {
        var s = czesci[i].trim();
        if (s !== "" && wynik.indexOf(s) < 0)
            wynik.push(s);
    }
    return wynik;
}

// The twelve month names of "a,b,…"; a missing or empty one keeps its default.
function miesiace(tekst) {
    var czesci = tekst === undefined || tekst === null ? [] : String(tekst).split(",");
    var wynik = [];
    for (var i = 0; i < 12; ++i) {
        var s = i < czesci.length ? czesci[i].trim() : "";
        wynik.push(s !== "" ? s : zapasoweMiesiace[i]);
    }
    return wynik;
}

// The events of "a,b,…", each once, topped up from the defaults to `ile`.
function wydarzenia(tekst, ile) {
    var wynik = lista(tekst);
    for (var i = 0; i < zapasoweWydarzenia.length && wynik.length < ile; ++i)
        if (wynik.indexOf(zapasoweWydarzenia[i]) < 0)
            wynik.push(zapasoweWydarzenia[i]);
    return wynik;
}

function dniMiesiaca(m, r) {
    if (m === 2)
        return r % 4 === 0 && (r % 100 !== 0 || r % 400 === 0) ? 29 : 28;
    return [4, 6, 9, 11].indexOf(m) >= 0 ? 30 : 31;
}

// A key that tells dates apart in the given format.
function klucz(data, format) {
    return format === "r" ? String(data.r) : format === "dm" ? data.d + "." + data.m : data.d + "." + data.m + "." + data.r;
}

function losowaData(los) {
    var r = ROK_OD + Losowanie.calkowita(ROK_DO - ROK_OD + 1, los);
    var m = 1 + Losowanie.calkowita(12, los);
    return { d: 1 + Losowanie.calkowita(dniMiesiaca(m, r), los), m: m, r: r };
}

// A date near `data`: a few days, a month or a few years away, still valid.
function bliska(data, format, los) {
    var d = data.d, m = data.m, r = data.r;
    var zmienRok = format === "r" || (format === "dmr" && Losowanie.calkowita(3, los) === 0);
    if (zmienRok) {
        r = Math.min(ROK_DO, Math.max(ROK_OD, r + (Losowanie.calkowita(2, los) === 0 ? -1 : 1) * (1 + Losowanie.calkowita(6, los))));
    } else if (Losowanie.calkowita(3, los) === 0) {
        m = ((m - 1 + (Losowanie.calkowita(2, los) === 0 ? 11 : 1)) % 12) + 1;
    } else {
        d = d + (Losowanie.calkowita(2, los) === 0 ? -1 : 1) * (1 + Losowanie.calkowita(9, los));
    }
    d = Math.min(dniMiesiaca(m, r), Math.max(1, d));
    return { d: d, m: m, r: r };
}

// `liczba` of the events `nazwyWydarzen` with different dates, each { wydarzenie, data, opcje }:
// `opcje` are four dates to choose from (its own and three near ones) in
// random order. `kolejnosc` is the order of the answer.
function zadanie(liczba, format, nazwyWydarzen, los) {
    var nazwy = Losowanie.potasuj(nazwyWydarzen, los).slice(0, liczba);
    var uzyte = [];
    var pozycje = [];
    for (var i = 0; i < nazwy.length; ++i) {
        var data = losowaData(los);
        while (uzyte.indexOf(klucz(data, format)) >= 0)
            data = losowaData(los);
        uzyte.push(klucz(data, format));
        var opcje = [data];
        var klucze = [klucz(data, format)];
        for (var proba = 0; opcje.length < 4 && proba < 200; ++proba) {
            var inna = proba < 150 ? bliska(data, format, los) : losowaData(los);
            if (klucze.indexOf(klucz(inna, format)) < 0) {
                opcje.push(inna);
                klucze.push(klucz(inna, format));
            }
        }
        pozycje.push({ wydarzenie: nazwy[i], data: data, opcje: Losowanie.potasuj(opcje, los) });
    }
    var kolejnosc = [];
    for (var k = 0; k < pozycje.length; ++k)
        kolejnosc.push(k);
    return { pozycje: pozycje, kolejnosc: Losowanie.potasuj(kolejnosc, los) };
}

function dwieCyfry(n) {
    return (n < 10 ? "0" : "") + n;
}

// "12 maja", "1987", "12 maja 1987" with the month as a word; "12.05",
// "1987", "12.05.1987" in digits.
function tekstDaty(data, format, slownie, nazwyMiesiecy) {
    if (format === "r")
        return String(data.r);
    var dm = slownie ? data.d + " " + nazwyMiesiecy[data.m - 1] : dwieCyfry(data.d) + "." + dwieCyfry(data.m);
    return format === "dm" ? dm : dm + (slownie ? " " : ".") + data.r;
}

// The digits typed for a date: DDMM, RRRR or DDMMRRRR.
function cyfryDaty(data, format) {
    var t = format === "r" ? String(data.r)
          : format === "dm" ? dwieCyfry(data.d) + dwieCyfry(data.m)
          : dwieCyfry(data.d) + dwieCyfry(data.m) + data.r;
    return t.split("").map(Number);
}

// After which typed digit a separator dot stands: DD.MM, DD.MM.RRRR.
function kropkaPo(indeks, format) {
    return format !== "r" && (indeks === 1 || (format === "dmr" && indeks === 3));
}

// Typed digits as they stand, with the dots: "12.0".
function tekstCyfr(cyfry, format) {
    var t = "";
    for (var i = 0; i < cyfry.length; ++i)
        t += cyfry[i] + (kropkaPo(i, format) && i < cyfry.length - 1 ? "." : "");
    return t;
}

function zgodne(a, b) {
    if (a.length !== b.length)
        return false;
    for (var i = 0; i < a.length; ++i)
        if (a[i] !== b[i])
            return false;
    return true;
}

// WIN: every date right; NEUTRAL: at least half; LOST: fewer.
function werdykt(oceny) {
    return Sprawdzanie.werdyktPolowy(Sprawdzanie.policzPrawdziwe(oceny), oceny.length);
}
