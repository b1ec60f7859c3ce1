.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 16, "Rzeczy na półce": the bookcase, the objects in
// its compartments, the verdict, and the drawing of each object. `los` is
// the random source (Math.random when left out).

var rodzaje = ["pilka", "kubek", "jablko", "ksiazka", "mis", "budzik", "doniczka", "autko", "lodka", "wazon", "beben", "kaczka"];

var rozmiary = ["4", "6", "8", "9", "12", "16"];

// Columns × rows of a bookcase of `polki` compartments.
function siatka(polki) {
    var k = { 4: [2, 2], 6: [3, 2], 8: [4, 2], 9: [3, 3], 12: [4, 3], 16: [4, 4] }[polki] || [3, 2];
    return { kolumny: k[0], wiersze: k[1] };
}

// { przedmioty: [rodzaj], miejsca: [compartment] }: different objects in
// different random compartments, at most one per compartment.
function zadanie(polki, liczbaPrzedmiotow, los) {
    var n = Math.max(1, Math.min(liczbaPrzedmiotow, polki, rodzaje.length));
    var wszystkie = [];
    for (var i = 0; i < polki; ++i)
        wszystkie.push(i);
    return {
        przedmioty: Losowanie.potasuj(rodzaje, los).slice(0, n),
        miejsca: Losowanie.potasuj(wszystkie, los).slice(0, n)
    };
}

// WIN: every object in its compartment; NEUTRAL: at least half; LOST:
// fewer. An object left on the floor (-1) is wrong.
function werdykt(miejsca, odpowiedz) {
    return Sprawdzanie.werdyktPolowy(Sprawdzanie.policzPrawdziwe(Sprawdzanie.ocenyPozycji(miejsca, odpowiedz)), miejsca.length);
}

// --- Drawing: each object in a 100 × 100 box ---------------------------------

function kolo(ctx, x, y, r, kolor) {
    ctx.beginPath();
    ctx.arc(x, y, r, 0, 2 * Math.PI);
    ctx.fillStyle = kolor;
    ctx.fill();
    ctx.stroke();
}

function prostokat(ctx, x, y, w, h, r, kolor) {
    ctx.beginPath();
    ctx.roundedRect(x, y, w, h, r, r);
    ctx.fillStyle = kolor;
    ctx.fill();
    ctx.stroke();
}

function wielokat(ctx, punkty, kolor) {
    ctx.beginPath();
    ctx.moveTo(punkty[0], punkty[1]);
    for (var i = 2; i < punkty.length; i += 2)
        ctx.lineTo(punkty[i], punkty[i + 1]);
    ctx.closePath();
    ctx.fillStyle = kolor;
    ctx.fill();
    ctx.stroke();
}

function rysuj(ctx, rodzaj, bok) {
    ctx.save();
    ctx.scale(bok / 100, bok / 100);
    ctx.lineWidth = 3;
    ctx.lineJoin = "round";
    ctx.strokeStyle = "#3B2A1E";
    if (rodzaj === "pilka") {
        kolo(ctx, 50, 54, 40, "#E53935");
        ctx.beginPath();
        ctx.arc(50, 54, 40, Math.PI * 1.15, Math.PI * 1.85);
        ctx.arc(50, 8, 40, Math.PI * 0.7, Math.PI * 0.3, true);
        ctx.fillStyle = "#FFFFFF";
        ctx.fill();
        ctx.beginPath();
        ctx.arc(50, 54, 40, Math.PI * 0.15, Math.PI * 0.85);
        ctx.arc(50, 100, 40, Math.PI * 1.3, Math.PI * 1.7, true);
        ctx.fillStyle = "#1E88E5";
        ctx.fill();
        ctx.beginPath();
        ctx.arc(50, 54, 40, 0, 2 * Math.PI);
        ctx.stroke();
    } else if (rodzaj === "kubek") {
        ctx.beginPath();
        ctx.arc(76, 52, 15, -Math.PI / 2, Math.PI / 2);
        ctx.lineWidth = 8;
        ctx.strokeStyle = "#1565C0";
        ctx.stroke();
        ctx.lineWidth = 3;
        ctx.strokeStyle = "#3B2A1E";
        prostokat(ctx, 18, 28, 58, 62, 10, "#1E88E5");
        prostokat(ctx, 18, 28, 58, 10, 5, "#90CAF9");
        kolo(ctx, 47, 62, 9, "#FFFFFF");
    } else if (rodzaj === "jablko") {
        ctx.beginPath();
        ctx.moveTo(50, 30);
        ctx.bezierCurveTo(20, 14, 4, 50, 22, 76);
        ctx.bezierCurveTo(32, 92, 44, 92, 50, 86);
        ctx.bezierCurveTo(56, 92, 68, 92, 78, 76);
        ctx.bezierCurveTo(96, 50, 80, 14, 50, 30);
        ctx.fillStyle = "#E53935";
        ctx.fill();
        ctx.stroke();
        wielokat(ctx, [50, 30, 54, 10, 58, 12, 54, 30], "#6D4C41");
        ctx.beginPath();
        ctx.ellipse(58, 8, 22, 12);
        ctx.fillStyle = "#43A047";
        ctx.fill();
        ctx.stroke();
    } else if (rodzaj === "ksiazka") {
        wielokat(ctx, [22, 20, 82, 14, 82, 82, 22, 88], "#FFF8E1");
        prostokat(ctx, 14, 18, 62, 72, 5, "#2E7D32");
        prostokat(ctx, 14, 18, 12, 72, 4, "#1B5E20");
        prostokat(ctx, 36, 34, 30, 10, 3, "#FDD835");
    } else if (rodzaj === "mis") {
        kolo(ctx, 26, 22, 11, "#8D5524");
        kolo(ctx, 74, 22, 11, "#8D5524");
        kolo(ctx, 50, 72, 25, "#8D5524");
        kolo(ctx, 50, 74, 13, "#D7A86E");
        kolo(ctx, 50, 38, 24, "#A0672E");
        kolo(ctx, 50, 46, 9, "#D7A86E");
        ctx.fillStyle = "#3B2A1E";
        ctx.beginPath();
        ctx.arc(41, 33, 3, 0, 2 * Math.PI);
        ctx.arc(59, 33, 3, 0, 2 * Math.PI);
        ctx.fill();
        ctx.beginPath();
        ctx.arc(50, 43, 3.5, 0, 2 * Math.PI);
        ctx.fill();
    } else if (rodzaj === "budzik") {
        kolo(ctx, 24, 20, 12, "#FDD835");
        kolo(ctx, 76, 20, 12, "#FDD835");
        wielokat(ctx, [28, 80, 20, 94, 30, 94, 38, 84], "#3B2A1E");
        wielokat(ctx, [72, 80, 80, 94, 70, 94, 62, 84], "#3B2A1E");
        kolo(ctx, 50, 54, 36, "#E53935");
        kolo(ctx, 50, 54, 27, "#FFFBF0");
        ctx.beginPath();
        ctx.moveTo(50, 54);
        ctx.lineTo(50, 34);
        ctx.moveTo(50, 54);
        ctx.lineTo(64, 60);
        ctx.lineWidth = 4;
        ctx.stroke();
    } else if (rodzaj === "doniczka") {
        ctx.beginPath();
        ctx.moveTo(50, 62);
        ctx.lineTo(50, 30);
        ctx.lineWidth = 5;
        ctx.strokeStyle = "#2E7D32";
        ctx.stroke();
        ctx.lineWidth = 3;
        ctx.strokeStyle = "#3B2A1E";
        for (var p = 0; p < 5; ++p) {
            var a = p * 2 * Math.PI / 5 - Math.PI / 2;
            kolo(ctx, 50 + 13 * Math.cos(a), 26 + 13 * Math.sin(a), 9, "#F06292");
        }
        kolo(ctx, 50, 26, 7, "#FDD835");
        wielokat(ctx, [24, 58, 76, 58, 68, 94, 32, 94], "#D2693C");
        prostokat(ctx, 20, 54, 60, 12, 4, "#B9572E");
    } else if (rodzaj === "autko") {
        wielokat(ctx, [30, 44, 38, 26, 64, 26, 74, 44], "#BBDEFB");
        prostokat(ctx, 8, 42, 84, 30, 10, "#E53935");
        kolo(ctx, 28, 74, 11, "#3B2A1E");
        kolo(ctx, 72, 74, 11, "#3B2A1E");
        kolo(ctx, 28, 74, 4, "#E9DCC0");
        kolo(ctx, 72, 74, 4, "#E9DCC0");
        prostokat(ctx, 84, 48, 8, 8, 2, "#FDD835");
    } else if (rodzaj === "lodka") {
        ctx.beginPath();
        ctx.moveTo(50, 12);
        ctx.lineTo(50, 68);
        ctx.stroke();
        wielokat(ctx, [54, 14, 54, 62, 86, 62], "#FFFFFF");
        wielokat(ctx, [46, 24, 46, 62, 20, 62], "#FFCC80");
        wielokat(ctx, [8, 68, 92, 68, 78, 90, 22, 90], "#8D5524");
        prostokat(ctx, 12, 68, 76, 6, 2, "#E53935");
    } else if (rodzaj === "wazon") {
        ctx.beginPath();
        ctx.moveTo(38, 12);
        ctx.lineTo(62, 12);
        ctx.bezierCurveTo(60, 30, 86, 44, 80, 70);
        ctx.bezierCurveTo(76, 88, 64, 94, 50, 94);
        ctx.bezierCurveTo(36, 94, 24, 88, 20, 70);
        ctx.bezierCurveTo(14, 44, 40, 30, 38, 12);
        ctx.closePath();
        ctx.fillStyle = "#8E24AA";
        ctx.fill();
        ctx.stroke();
        ctx.beginPath();
        ctx.moveTo(26, 62);
        ctx.bezierCurveTo(40, 54, 60, 70, 74, 62);
        ctx.strokeStyle = "#FDD835";
        ctx.lineWidth = 5;
        ctx.stroke();
    } else if (rodzaj === "beben") {
        prostokat(ctx, 14, 38, 72, 46, 6, "#E53935");
        ctx.beginPath();
        for (var z = 0; z <= 6; ++z)
            ctx.lineTo(16 + z * 11.3, z % 2 === 0 ? 44 : 78);
        ctx.strokeStyle = "#FFFBF0";
        ctx.stroke();
        ctx.strokeStyle = "#3B2A1E";
        ctx.beginPath();
        ctx.ellipse(14, 28, 72, 20);
        ctx.fillStyle = "#FFF3C4";
        ctx.fill();
        ctx.stroke();
        ctx.beginPath();
        ctx.moveTo(30, 6);
        ctx.lineTo(48, 34);
        ctx.moveTo(72, 6);
        ctx.lineTo(56, 34);
        ctx.lineWidth = 5;
        ctx.strokeStyle = "#8D5524";
        ctx.stroke();
    } else {
        // a rubber duck
        ctx.beginPath();
        ctx.moveTo(10, 58);
        ctx.bezierCurveTo(12, 96, 86, 96, 90, 62);
        ctx.bezierCurveTo(90, 50, 72, 50, 60, 54);
        ctx.lineTo(10, 50);
        ctx.closePath();
        ctx.fillStyle = "#FDD835";
        ctx.fill();
        ctx.stroke();
        kolo(ctx, 62, 34, 20, "#FDD835");
        wielokat(ctx, [80, 32, 96, 38, 80, 44], "#FB8C00");
        ctx.fillStyle = "#3B2A1E";
        ctx.beginPath();
        ctx.arc(67, 29, 3.5, 0, 2 * Math.PI);
        ctx.fill();
    }
    ctx.restore();
}
