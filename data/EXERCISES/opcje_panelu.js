.pragma library
// The rules of the exercise options panel, as plain functions of the texts
// the program sends: the points an option's value moves over, a step along
// them, the parts of a time limit, and the value list that get_vars returns.

var TYP_LICZBA = 1;
var TYP_WYBOR = 2;
var TYP_KOLOR = 3;
var TYP_CZCIONKA = 4;
var TYP_SIATKA = 13;
var TYP_LIMIT = 16;
var TYP_UKRYTY = 100;

// The font digits of kind 4 values, as the exercises name them.
var CZCIONKI = ["Arial", "Batang", "Comic Sans MS", "Courier New", "Georgia", "Impact", "Sylfaen", "Tahoma",
                "Times New Roman", "Verdana"];

function liczba(tekst) {
    var t = String(tekst === undefined ? "" : tekst).trim().replace(",", ".");
    return /^-?\d+(\.\d+)?$/.test(t) ? Number(t) : NaN;
}

// The grid of kinds 13 and 16: skok points on a square-root scale from just
// above min to max (the program snaps the definition's values to it).
function punktySiatki(min, max, skok) {
    var a = liczba(min), b = liczba(max), n = parseInt(skok, 10);
    if (isNaN(a) || isNaN(b) || !(n >= 1) || n > 1000 || a < 0 || b < 0)
        return [];
    var K = b > 10000 ? 10 : b > 5000 ? 8 : b > 2500 ? 5 : b > 1000 ? 4 : 3;
    var s = Math.sqrt(a * K * K), e = Math.sqrt(b * K * K), d = (e - s) / n;
    var punkty = [];
    for (var f = 1; f <= n; ++f) {
        var krok = (f * d + s) / K;
        punkty.push(Math.floor(krok * krok));
    }
    return punkty;
}

// Kind 1: min, min + step, … max, the step being (max − min) / skok.
function punktyLiczby(min, max, skok) {
    var a = liczba(min), b = liczba(max), n = parseInt(skok, 10);
    if (isNaN(a) || isNaN(b) || b < a || b - a > 100000)
        return [];
    var krok = n >= 1 && (b - a) % n === 0 ? (b - a) / n : 1;
    var punkty = [];
    for (var v = a; v <= b; v += Math.max(krok, 1))
        punkty.push(v);
    return punkty;
}

function punkty(typ, min, max, skok) {
    if (typ === TYP_LICZBA)
        return punktyLiczby(min, max, skok);
    if (typ === TYP_SIATKA || typ === TYP_LIMIT)
        return punktySiatki(min, max, skok);
    return [];
}

// The next point from `wartosc` in the direction (+1 or −1); at an end, or
// with no points, `wartosc` itself. A value between points moves to the
// nearest point on that side.
function krok(punkty, wartosc, kierunek) {
    var v = liczba(wartosc);
    if (punkty.length === 0)
        return wartosc;
    if (isNaN(v))
        return String(kierunek > 0 ? punkty[0] : punkty[punkty.length - 1]);
    if (kierunek > 0) {
        for (var i = 0; i < punkty.length; ++i)
            if (punkty[i] > v)
                return String(punkty[i]);
    } else {
        for (var j = punkty.length - 1; j >= 0; --j)
            if (punkty[j] < v)
                return String(punkty[j]);
    }
    return String(v);
}

// Where a value lies along its points, 0 … 1, for the slider's knob.
function polozenie(punkty, wartosc) {
    var v = liczba(wartosc);
    if (punkty.length < 2 || isNaN(v))
        return 0;
    var pierwszy = punkty[0], ostatni = punkty[punkty.length - 1];
    return Math.max(0, Math.min(1, (v - pierwszy) / (ostatni - pierwszy)));
}

// The point nearest to a place along the slider (0 … 1).
function punktW(punkty, ulamek) {
    if (punkty.length === 0)
        return "";
    var cel = punkty[0] + ulamek * (punkty[punkty.length - 1] - punkty[0]);
    var najblizszy = punkty[0];
    for (var i = 1; i < punkty.length; ++i)
        if (Math.abs(punkty[i] - cel) < Math.abs(najblizszy - cel))
            najblizszy = punkty[i];
    return String(najblizszy);
}

// A time limit "S|F" as { sekundy, bezLimitu } (texts kept as they came).
function limit(wartosc) {
    var t = String(wartosc);
    var kreska = t.lastIndexOf("|");
    return kreska < 0 ? { sekundy: t, bezLimitu: false }
                      : { sekundy: t.substring(0, kreska), bezLimitu: t.substring(kreska + 1) === "1" };
}

function zLimitu(sekundy, bezLimitu) {
    return sekundy + "|" + (bezLimitu ? "1" : "0");
}

// The entries of a "|" list ("" gives none).
function lista(tekst) {
    var t = String(tekst === undefined ? "" : tekst);
    return t === "" ? [] : t.split("|");
}

// The description as the program sends it, with "<" and ">" as codes.
function zKodow(tekst) {
    return String(tekst === undefined ? "" : tekst).replace(/&#60;/g, "<").replace(/&#62;/g, ">");
}

// Kind 4 "D#RRGGBB" as { rodzina, kolor }.
function czcionka(wartosc) {
    var t = String(wartosc);
    var cyfra = parseInt(t.charAt(0), 10);
    var krzyzyk = t.indexOf("#");
    return {
        rodzina: cyfra >= 0 && cyfra <= 9 ? CZCIONKI[cyfra] : "DejaVu Sans",
        kolor: krzyzyk >= 0 ? "#" + t.substring(krzyzyk + 1) : "#000000"
    };
}

// What get_vars returns: every option's value but those of kind 100, each
// followed by ";", in the order they came.
function listaWartosci(opcje) {
    var wynik = "";
    for (var i = 0; i < opcje.length; ++i)
        if (opcje[i].typ !== TYP_UKRYTY)
            wynik += opcje[i].wartosc + ";";
    return wynik;
}
