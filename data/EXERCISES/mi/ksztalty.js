.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 15, "Kształty i kolory": the shapes, their colours
// and places, the verdict, and the outline of each shape. `los` is the
// random source (Math.random when left out).

var rodzaje = ["kolo", "kwadrat", "trojkat", "gwiazda", "serce", "romb", "szesciokat", "ksiezyc", "chmura", "kropla"];

// red, yellow, blue, green, orange, violet, pink, brown: taken in this order
var kolory = ["#E53935", "#FDD835", "#1E88E5", "#43A047", "#FB8C00", "#8E24AA", "#F06292", "#8D5524"];

// The grid of places on the table: always at least one more place than
// shapes, so that shapes can move to new ones, and few empty ones, so the
// table does not look bare.
function siatka(n) {
    var kolumny = n <= 3 ? n + 1 : n <= 5 ? 3 : n <= 7 ? 4 : 5;
    return { kolumny: kolumny, wiersze: Math.ceil((n + 1) / kolumny) };
}

// `n` places drawn from the `miejsc` of the grid; with `inne` given, each
// shape gets a place other than the one it had.
function losujMiejsca(n, miejsc, inne, los) {
    for (var proba = 0; proba < 50; ++proba) {
        var wybrane = Losowanie.potasuj(Array.from({ length: miejsc }, (_, i) => i), los).slice(0, n);
        if (!inne || wybrane.every((m, i) => m !== inne[i]))
            return wybrane;
    }
    // a rotation by one is always different
    return inne.map((m) => (m + 1) % miejsc);
}

// The task: { ksztalty: [{ rodzaj, kolor }], miejscaPokazu, miejscaOdpowiedzi,
// kolumny, wiersze }. Every colour of the palette comes once before any
// comes twice, so the colours are spread over the shapes.
function zadanie(liczbaKsztaltow, liczbaKolorow, przestaw, los) {
    var n = Math.min(liczbaKsztaltow, rodzaje.length);
    var k = Math.min(liczbaKolorow, kolory.length);
    var wybraneRodzaje = Losowanie.potasuj(rodzaje, los).slice(0, n);
    var koloryKsztaltow = Losowanie.potasuj(Array.from({ length: n }, (_, i) => i % k), los);
    var ksztalty = wybraneRodzaje.map((r, i) => ({ rodzaj: r, kolor: koloryKsztaltow[i] }));
    var s = siatka(n);
    var pokaz = losujMiejsca(n, s.kolumny * s.wiersze, null, los);
    return {
        ksztalty: ksztalty,
        miejscaPokazu: pokaz,
        miejscaOdpowiedzi: przestaw ? losujMiejsca(n, s.kolumny * s.wiersze, pokaz, los) : pokaz,
        kolumny: s.kolumny,
        wiersze: s.wiersze
    };
}

function trafione(ksztalty, pomalowane) {
    var n = 0;
    for (var i = 0; i < ksztalty.length; ++i)
        if (pomalowane[i] === ksztalty[i].kolor)
            ++n;
    return n;
}

// WIN: every shape in its colour; NEUTRAL: at least half; LOST: fewer. An
// unpainted shape is wrong.
function werdykt(ksztalty, pomalowane) {
    return Sprawdzanie.werdyktPolowy(trafione(ksztalty, pomalowane), ksztalty.length);
}

// The outline of a shape as a path in a w × h box.
function obrys(ctx, rodzaj, w, h) {
    var cx = w / 2, cy = h / 2, r = Math.min(w, h) / 2 * 0.9;
    ctx.beginPath();
    if (rodzaj === "kolo") {
        ctx.arc(cx, cy, r, 0, 2 * Math.PI);
    } else if (rodzaj === "kwadrat") {
        var b = r * 0.82, z = r * 0.16;
        ctx.roundedRect(cx - b, cy - b, 2 * b, 2 * b, z, z);
    } else if (rodzaj === "trojkat") {
        ctx.moveTo(cx, cy - r);
        ctx.lineTo(cx + r * 0.95, cy + r * 0.72);
        ctx.lineTo(cx - r * 0.95, cy + r * 0.72);
    } else if (rodzaj === "gwiazda") {
        for (var i = 0; i < 10; ++i) {
            var a = -Math.PI / 2 + i * Math.PI / 5, rr = i % 2 === 0 ? r : r * 0.45;
            ctx.lineTo(cx + rr * Math.cos(a), cy + 0.08 * r + rr * Math.sin(a));
        }
    } else if (rodzaj === "serce") {
        ctx.moveTo(cx, cy + r * 0.85);
        ctx.bezierCurveTo(cx - r * 1.25, cy + r * 0.05, cx - r * 0.8, cy - r * 1.05, cx, cy - r * 0.4);
        ctx.bezierCurveTo(cx + r * 0.8, cy - r * 1.05, cx + r * 1.25, cy + r * 0.05, cx, cy + r * 0.85);
    } else if (rodzaj === "romb") {
        ctx.moveTo(cx, cy - r);
        ctx.lineTo(cx + r * 0.7, cy);
        ctx.lineTo(cx, cy + r);
        ctx.lineTo(cx - r * 0.7, cy);
    } else if (rodzaj === "szesciokat") {
        for (var j = 0; j < 6; ++j)
            ctx.lineTo(cx + r * Math.cos(j * Math.PI / 3), cy + r * Math.sin(j * Math.PI / 3));
    } else if (rodzaj === "ksiezyc") {
        ctx.arc(cx, cy, r, Math.PI * 0.3, Math.PI * 1.7);
        ctx.arc(cx + r * 0.5, cy, r * 0.78, Math.PI * 1.55, Math.PI * 0.45, true);
    } else if (rodzaj === "chmura") {
        ctx.moveTo(cx - r * 0.7, cy + r * 0.45);
        ctx.arc(cx - r * 0.55, cy + r * 0.05, r * 0.4, Math.PI * 0.6, Math.PI * 1.45);
        ctx.arc(cx - r * 0.05, cy - r * 0.2, r * 0.5, Math.PI * 1.1, Math.PI * 1.9);
        ctx.arc(cx + r * 0.55, cy + r * 0.08, r * 0.38, Math.PI * 1.4, Math.PI * 0.45);
    } else {
        // a drop
        ctx.moveTo(cx, cy - r);
        ctx.bezierCurveTo(cx + r * 0.2, cy - r * 0.5, cx + r * 0.72, cy - r * 0.05, cx + r * 0.72, cy + r * 0.35);
        ctx.arc(cx, cy + r * 0.35, r * 0.72, 0, Math.PI);
        ctx.bezierCurveTo(cx - r * 0.72, cy - r * 0.05, cx - r * 0.2, cy - r * 0.5, cx, cy - r);
    }
    ctx.closePath();
}
