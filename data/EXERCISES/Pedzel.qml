import QtQuick

// Drawing helpers shared by the assistants' pictures (a 2D canvas context):
// shaded shapes with a soft outline, and eyes, brows, mouths and arms that
// follow the expression. Every picture faces right, towards the exercise;
// the character item mirrors it when it stands on the right.
QtObject {
    // The expressions.
    readonly property int radosc: 0   // a won game: laughing, arms up
    readonly property int spokoj: 1   // a neutral end: a calm smile, pointing
    readonly property int otucha: 2   // a lost game: gently sad, encouraging
    readonly property int sen: 3      // resting on the pause screen

    readonly property string kreska: "#2A2230"

    function kontur(kolor) {
        return Qt.darker(kolor, 1.65);
    }

    // A soft light from the top left over a shape of radius r around (x, y).
    function cieniowanie(ctx, x, y, r, kolor) {
        var g = ctx.createRadialGradient(x - r * 0.35, y - r * 0.45, r * 0.05, x, y, r * 1.08);
        g.addColorStop(0, Qt.lighter(kolor, 1.2));
        g.addColorStop(0.55, kolor);
        g.addColorStop(1, Qt.darker(kolor, 1.15));
        return g;
    }

    function owal(ctx, x, y, rx, ry, kolor, bezKonturu) {
        ctx.beginPath();
        ctx.ellipse(x - rx, y - ry, rx * 2, ry * 2);
        ctx.fillStyle = cieniowanie(ctx, x, y, Math.max(rx, ry), kolor);
        ctx.fill();
        if (!bezKonturu) {
            ctx.lineWidth = 2.5;
            ctx.strokeStyle = kontur(kolor);
            ctx.stroke();
        }
    }

    function plama(ctx, x, y, rx, ry, kolor) {
        ctx.beginPath();
        ctx.ellipse(x - rx, y - ry, rx * 2, ry * 2);
        ctx.fillStyle = kolor;
        ctx.fill();
    }

    function wielokat(ctx, punkty) {
        ctx.beginPath();
        ctx.moveTo(punkty[0][0], punkty[0][1]);
        for (var i = 1; i < punkty.length; ++i)
            ctx.lineTo(punkty[i][0], punkty[i][1]);
        ctx.closePath();
    }

    // Several shapes as one body with a single outline: the outline is
    // stroked first and the fill covers its inner half. `ksztalty` holds
    // ellipses [x, y, rx, ry] and polygons [[x, y], ...].
    function sylwetka(ctx, ksztalty, kolor, srodekX, srodekY, promien) {
        ctx.beginPath();
        for (var i = 0; i < ksztalty.length; ++i) {
            var k = ksztalty[i];
            if (typeof k[0] === "number") {
                ctx.ellipse(k[0] - k[2], k[1] - k[3], k[2] * 2, k[3] * 2);
            } else {
                ctx.moveTo(k[0][0], k[0][1]);
                for (var j = 1; j < k.length; ++j)
                    ctx.lineTo(k[j][0], k[j][1]);
                ctx.closePath();
            }
        }
        ctx.lineWidth = 5;
        ctx.lineJoin = "round";
        ctx.strokeStyle = kontur(kolor);
        ctx.stroke();
        ctx.fillStyle = cieniowanie(ctx, srodekX, srodekY, promien, kolor);
        ctx.fill();
    }

    // Two eyes `odstep` left and right of (x, y). Open eyes look a little to
    // the right; a happy face squints; closed eyes blink or rest.
    function oczy(ctx, x, y, odstep, r, mina, mrug, teczowka) {
        for (var s = -1; s <= 1; s += 2) {
            var ex = x + s * odstep;
            if (mrug || mina === sen)
                lukOka(ctx, ex, y, r, false);
            else if (mina === radosc)
                lukOka(ctx, ex, y, r, true);
            else
                otwarteOko(ctx, ex, y, r, mina, teczowka);
        }
    }

    function lukOka(ctx, x, y, r, wGore) {
        ctx.beginPath();
        if (wGore)
            ctx.arc(x, y + r * 0.4, r * 0.8, Math.PI * 1.12, Math.PI * 1.88, false);
        else
            ctx.arc(x, y - r * 0.3, r * 0.8, Math.PI * 0.12, Math.PI * 0.88, false);
        ctx.lineWidth = Math.max(2.5, r * 0.3);
        ctx.lineCap = "round";
        ctx.strokeStyle = kreska;
        ctx.stroke();
    }

    function otwarteOko(ctx, x, y, r, mina, teczowka) {
        ctx.save();
        ctx.beginPath();
        ctx.ellipse(x - r * 0.85, y - r, r * 1.7, r * 2);
        ctx.fillStyle = "#FFFFFF";
        ctx.fill();
        ctx.clip();
        // a sad look goes a little down, a calm one towards the exercise
        var px = x + r * 0.22;
        var py = y + (mina === otucha ? r * 0.3 : r * 0.05);
        plama(ctx, px, py, r * 0.6, r * 0.62, teczowka);
        plama(ctx, px, py, r * 0.32, r * 0.34, "#1B1620");
        plama(ctx, px - r * 0.2, py - r * 0.26, r * 0.17, r * 0.17, "#FFFFFF");
        plama(ctx, px + r * 0.16, py + r * 0.18, r * 0.08, r * 0.08, "#FFFFFF");
        ctx.restore();
        ctx.beginPath();
        ctx.ellipse(x - r * 0.85, y - r, r * 1.7, r * 2);
        ctx.lineWidth = 2;
        ctx.strokeStyle = kreska;
        ctx.stroke();
    }

    // Brows above eyes `odstep` from x: raised when happy, inner ends up
    // when sad.
    function brwi(ctx, x, y, odstep, szerokosc, mina, kolor) {
        var wewnatrz = mina === otucha ? -6 : mina === radosc ? -3 : 0;
        var nazewnatrz = mina === otucha ? 3 : mina === radosc ? -3 : 0;
        var luk = mina === otucha ? 1 : mina === radosc ? 6 : 3;
        ctx.lineWidth = 3.5;
        ctx.lineCap = "round";
        ctx.strokeStyle = kolor;
        for (var s = -1; s <= 1; s += 2) {
            var bx = x + s * odstep;
            var xw = bx - s * szerokosc / 2;
            var xz = bx + s * szerokosc / 2;
            ctx.beginPath();
            ctx.moveTo(xz, y + nazewnatrz);
            ctx.quadraticCurveTo(bx, y - luk + (wewnatrz + nazewnatrz) / 2, xw, y + wewnatrz);
            ctx.stroke();
        }
    }

    function usta(ctx, x, y, w, mina) {
        ctx.lineCap = "round";
        if (mina === radosc) {
            ctx.save();
            ctx.beginPath();
            ctx.moveTo(x - w / 2, y);
            ctx.quadraticCurveTo(x, y + w * 0.95, x + w / 2, y);
            ctx.quadraticCurveTo(x, y + w * 0.12, x - w / 2, y);
            ctx.closePath();
            ctx.fillStyle = "#8E2D3A";
            ctx.fill();
            ctx.clip();
            plama(ctx, x, y + w * 0.5, w * 0.26, w * 0.18, "#F27D8C");
            ctx.restore();
            ctx.lineWidth = 2.2;
            ctx.strokeStyle = "#4A1A22";
            ctx.stroke();
            return;
        }
        var glebokosc = mina === spokoj ? w * 0.32 : mina === otucha ? w * 0.14 : w * 0.2;
        var szer = mina === otucha ? w * 0.75 : w;
        ctx.beginPath();
        ctx.moveTo(x - szer / 2, y);
        ctx.quadraticCurveTo(x, y + glebokosc * 2, x + szer / 2, y);
        ctx.lineWidth = 3;
        ctx.strokeStyle = "#4A1A22";
        ctx.stroke();
    }

    function rumience(ctx, x, y, odstep, r) {
        plama(ctx, x - odstep, y, r, r * 0.62, "rgba(255,110,130,0.33)");
        plama(ctx, x + odstep, y, r, r * 0.62, "rgba(255,110,130,0.33)");
    }

    // The arms' angles for an expression, [towards the exercise, the other]:
    // 0 hangs down, 90 points sideways, 180 straight up; `faza` (0..1) swings
    // them while the character celebrates.
    function katyRamion(mina, faza) {
        var f = Math.sin(faza * Math.PI * 2);
        if (mina === radosc)
            return [148 + 14 * f, 142 - 14 * f];
        if (mina === spokoj)
            return [108 + 12 * f, 20];
        if (mina === otucha)
            return [70 + 6 * f, 16];
        return [18, 18];
    }

    // An arm from the shoulder (sx, sy) with a round hand; strona 1 is the
    // side towards the exercise, -1 the other.
    function ramie(ctx, sx, sy, kat, dlugosc, grubosc, kolor, dlon, strona) {
        var a = kat * Math.PI / 180;
        var ex = sx + strona * Math.sin(a) * dlugosc;
        var ey = sy + Math.cos(a) * dlugosc;
        ctx.lineCap = "round";
        ctx.beginPath();
        ctx.moveTo(sx, sy);
        ctx.lineTo(ex, ey);
        ctx.lineWidth = grubosc + 5;
        ctx.strokeStyle = kontur(kolor);
        ctx.stroke();
        ctx.lineWidth = grubosc;
        ctx.strokeStyle = kolor;
        ctx.stroke();
        owal(ctx, ex, ey, grubosc * 0.62, grubosc * 0.62, dlon);
    }

    // A feathered wing hanging from (sx, sy), turned like an arm.
    function skrzydlo(ctx, sx, sy, kat, dlugosc, szerokosc, kolor, strona) {
        ctx.save();
        ctx.translate(sx, sy);
        ctx.rotate(-strona * kat * Math.PI / 180);
        ctx.beginPath();
        ctx.moveTo(0, 0);
        ctx.bezierCurveTo(szerokosc, dlugosc * 0.15, szerokosc * 0.8, dlugosc * 0.8, 0, dlugosc);
        ctx.bezierCurveTo(-szerokosc * 0.8, dlugosc * 0.8, -szerokosc, dlugosc * 0.15, 0, 0);
        ctx.fillStyle = cieniowanie(ctx, 0, dlugosc / 2, dlugosc / 2, kolor);
        ctx.fill();
        ctx.lineWidth = 2.5;
        ctx.strokeStyle = kontur(kolor);
        ctx.stroke();
        ctx.lineWidth = 2;
        ctx.strokeStyle = Qt.lighter(kolor, 1.35);
        for (var i = 1; i <= 2; ++i) {
            ctx.beginPath();
            ctx.moveTo(-szerokosc * 0.35 * i / 2, dlugosc * (0.45 + 0.15 * i));
            ctx.quadraticCurveTo(0, dlugosc * (0.55 + 0.15 * i), szerokosc * 0.35 * i / 2, dlugosc * (0.45 + 0.15 * i));
            ctx.stroke();
        }
        ctx.restore();
    }
}
