.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 14, "Historyjka": the story drawn from sentence
// templates, the questions with their answer chips, the verdict. `los` is
// the random source (Math.random when left out).

// A template "sentence with @|question|detail,detail,…" as
// { zdanie, pytanie, szczegoly }, or null when it is not whole (no "@", no
// question, fewer than two different details).
function szablon(tekst) {
    var czesci = tekst === undefined || tekst === null ? [] : String(tekst).split("|");
    if (czesci.length !== 3 || czesci[0].indexOf("@") < 0 || czesci[1].trim() === "")
        return null;
    var szczegoly = [];
    var kawalki = czesci[2].split(",");
    for (var i = 0; i < kawalki.length; ++i) {
        var s = kawalki[i].trim();
        if (s !== "" && szczegoly.indexOf(s) < 0)
            szczegoly.push(s);
    }
    if (szczegoly.length < 2)
        return null;
    return { zdanie: czesci[0].trim(), pytanie: czesci[1].trim(), szczegoly: szczegoly };
}

// The templates of `teksty`, each broken one replaced by the same place of
// `zapasowe`.
function szablony(teksty, zapasowe) {
    var wynik = [];
    for (var i = 0; i < zapasowe.length; ++i) {
        var s = i < teksty.length ? szablon(teksty[i]) : null;
        wynik.push(s !== null ? s : szablon(zapasowe[i]));
    }
    return wynik;
}

// `liczbaZdan` templates kept in their order, each sentence filled with a
// random detail; `liczbaPytan` of them (never more than the sentences) asked
// about in story order, each { pytanie, opcje, dobra }: `liczbaOdpowiedzi`
// details of its list (as many as it has), the story's one among them at
// `dobra`.
function zadanie(szablony, liczbaZdan, liczbaPytan, liczbaOdpowiedzi, los) {
    var indeksy = [];
    for (var i = 0; i < szablony.length; ++i)
        indeksy.push(i);
    var wybrane = Losowanie.potasuj(indeksy, los).slice(0, liczbaZdan).sort((a, b) => a - b);
    var zdania = [];
    var szczegoly = [];
    for (var k = 0; k < wybrane.length; ++k) {
        var s = szablony[wybrane[k]];
        var szczegol = s.szczegoly[Losowanie.calkowita(s.szczegoly.length, los)];
        szczegoly.push(szczegol);
        zdania.push(s.zdanie.replace("@", szczegol));
    }
    var pytane = Losowanie.potasuj(indeksy.slice(0, wybrane.length), los)
                          .slice(0, Math.min(liczbaPytan, wybrane.length)).sort((a, b) => a - b);
    var pytania = [];
    for (var p = 0; p < pytane.length; ++p) {
        var szablonPytania = szablony[wybrane[pytane[p]]];
        var wlasciwy = szczegoly[pytane[p]];
        var inne = Losowanie.potasuj(szablonPytania.szczegoly.filter((x) => x !== wlasciwy), los)
                            .slice(0, liczbaOdpowiedzi - 1);
        var opcje = Losowanie.potasuj(inne.concat([wlasciwy]), los);
        pytania.push({ pytanie: szablonPytania.pytanie, opcje: opcje, dobra: opcje.indexOf(wlasciwy) });
    }
    return { zdania: zdania, pytania: pytania };
}

// WIN: every question right; NEUTRAL: at least half; LOST: fewer.
function werdykt(pytania, wybrane) {
    var trafione = 0;
    for (var i = 0; i < pytania.length; ++i)
        if (wybrane[i] === pytania[i].dobra)
            ++trafione;
    return pytania.length === 0 ? Sprawdzanie.LOST : Sprawdzanie.werdyktPolowy(trafione, pytania.length);
}
