.pragma library
// Readers of the option values the program sends, always as text. Each one
// takes the text and a fallback and gives the fallback for anything that does
// not fit, so a damaged definition or a hand-edited value never breaks a game.

function tekst(wartosc) {
    return wartosc === undefined || wartosc === null ? "" : String(wartosc).trim();
}

// A whole number in min..max ("7", " 7 "); anything else gives `domyslna`.
function liczba(wartosc, domyslna, min, max) {
    var t = tekst(wartosc);
    if (!/^[+-]?\d{1,9}$/.test(t))
        return domyslna;
    var n = parseInt(t, 10);
    if ((min !== undefined && n < min) || (max !== undefined && n > max))
        return domyslna;
    return n;
}

// One of the allowed texts, compared exactly; anything else gives `domyslna`.
function wybor(wartosc, dozwolone, domyslna) {
    var t = tekst(wartosc);
    return dozwolone.indexOf(t) >= 0 ? t : domyslna;
}

// A colour "RRGGBB" as "#RRGGBB"; anything else gives `domyslny`.
function kolor(wartosc, domyslny) {
    var t = tekst(wartosc);
    return /^[0-9A-Fa-f]{6}$/.test(t) ? "#" + t.toUpperCase() : domyslny;
}

// The time limit "S|F": S seconds in min..max, F "1" for no limit. Gives
// { sekundy, bezLimitu }; a bad S keeps `domyslne.sekundy`, anything but
// "1" or "0" after the bar keeps `domyslne.bezLimitu`.
function limitCzasu(wartosc, domyslne, min, max) {
    var czesci = tekst(wartosc).split("|");
    var flaga = czesci.length === 2 ? czesci[1].trim() : "";
    return {
        sekundy: liczba(czesci[0], domyslne.sekundy, min, max),
        bezLimitu: flaga === "1" ? true : flaga === "0" ? false : domyslne.bezLimitu
    };
}

// The font and colour "Family#RRGGBB" as { rodzina, kolor }; an empty family
// or a bad colour keeps that part of `domyslna`.
function czcionka(wartosc, domyslna) {
    var t = tekst(wartosc);
    var krzyzyk = t.indexOf("#");
    var rodzina = (krzyzyk < 0 ? t : t.substring(0, krzyzyk)).trim();
    return {
        rodzina: rodzina !== "" ? rodzina : domyslna.rodzina,
        kolor: krzyzyk < 0 ? domyslna.kolor : kolor(t.substring(krzyzyk + 1), domyslna.kolor)
    };
}
