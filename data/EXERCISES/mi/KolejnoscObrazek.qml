import QtQuick
import "../kit/styl.js" as Styl

// The picture on a card of exercise 7: a coloured shape, a funny face, a
// digit or a letter, drawn to fit the card.
Item {
    id: obrazek

    property var karta: ({})
    property string czcionka: Styl.pismo
    property color kolorPisma: Styl.atrament

    readonly property bool znak: karta.znak !== undefined

    Text {
        anchors.centerIn: parent
        visible: obrazek.znak
        text: obrazek.znak ? obrazek.karta.znak : ""
        color: obrazek.kolorPisma
        font.family: obrazek.czcionka
        font.bold: true
        font.pixelSize: Math.round(Math.min(obrazek.width, obrazek.height * 0.8) * 0.85)
    }

    Canvas {
        id: plotno
        anchors.fill: parent
        visible: !obrazek.znak
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            var k = obrazek.karta;
            if (!k || k.ksztalt === undefined)
                return;
            var r = Math.min(width, height) * 0.4;
            var cx = width / 2;
            var cy = height / 2;
            ctx.lineJoin = "round";
            ctx.lineCap = "round";
            if (["usmiech", "zdziwienie", "oczko", "jezyk", "smutek", "zeby", "spi", "okulary", "rumience", "gwizd"].indexOf(k.ksztalt) >= 0)
                rysujBuzke(ctx, k, cx, cy, r);
            else
                rysujFigure(ctx, k, cx, cy, r);
        }

        function sciezkaFigury(ctx, ksztalt, cx, cy, r) {
            var i;
            ctx.beginPath();
            if (ksztalt === "kolo") {
                ctx.arc(cx, cy, r, 0, 2 * Math.PI);
            } else if (ksztalt === "kwadrat") {
                ctx.roundedRect(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, r * 0.15, r * 0.15);
            } else if (ksztalt === "trojkat") {
                ctx.moveTo(cx, cy - r);
                ctx.lineTo(cx + r, cy + r * 0.8);
                ctx.lineTo(cx - r, cy + r * 0.8);
                ctx.closePath();
            } else if (ksztalt === "gwiazda") {
                for (i = 0; i < 10; ++i) {
                    var rr = i % 2 === 0 ? r * 1.05 : r * 0.45;
                    var a = -Math.PI / 2 + i * Math.PI / 5;
                    ctx.lineTo(cx + rr * Math.cos(a), cy + 0.08 * r + rr * Math.sin(a));
                }
                ctx.closePath();
            } else if (ksztalt === "serce") {
                ctx.moveTo(cx, cy + r * 0.9);
                ctx.bezierCurveTo(cx - r * 1.3, cy, cx - r * 0.8, cy - r * 1.1, cx, cy - r * 0.45);
                ctx.bezierCurveTo(cx + r * 0.8, cy - r * 1.1, cx + r * 1.3, cy, cx, cy + r * 0.9);
                ctx.closePath();
            } else if (ksztalt === "romb") {
                ctx.moveTo(cx, cy - r * 1.05);
                ctx.lineTo(cx + r * 0.75, cy);
                ctx.lineTo(cx, cy + r * 1.05);
                ctx.lineTo(cx - r * 0.75, cy);
                ctx.closePath();
            } else if (ksztalt === "szesciokat") {
                for (i = 0; i < 6; ++i)
                    ctx.lineTo(cx + r * Math.cos(i * Math.PI / 3), cy + r * Math.sin(i * Math.PI / 3));
                ctx.closePath();
            } else if (ksztalt === "ksiezyc") {
                ctx.arc(cx, cy, r, Math.PI * 0.3, Math.PI * 1.7, false);
                ctx.arc(cx + r * 0.45, cy - r * 0.05, r * 0.72, Math.PI * 1.55, Math.PI * 0.45, true);
                ctx.closePath();
            } else if (ksztalt === "krzyz") {
                var g = r * 0.36;
                ctx.moveTo(cx - g, cy - r);
                ctx.lineTo(cx + g, cy - r);
                ctx.lineTo(cx + g, cy - g);
                ctx.lineTo(cx + r, cy - g);
                ctx.lineTo(cx + r, cy + g);
                ctx.lineTo(cx + g, cy + g);
                ctx.lineTo(cx + g, cy + r);
                ctx.lineTo(cx - g, cy + r);
                ctx.lineTo(cx - g, cy + g);
                ctx.lineTo(cx - r, cy + g);
                ctx.lineTo(cx - r, cy - g);
                ctx.lineTo(cx - g, cy - g);
                ctx.closePath();
            } else {
                // a drop
                ctx.moveTo(cx, cy - r * 1.05);
                ctx.bezierCurveTo(cx + r * 0.3, cy - r * 0.5, cx + r * 0.8, cy, cx + r * 0.8, cy + r * 0.3);
                ctx.arc(cx, cy + r * 0.3, r * 0.8, 0, Math.PI, false);
                ctx.bezierCurveTo(cx - r * 0.8, cy, cx - r * 0.3, cy - r * 0.5, cx, cy - r * 1.05);
                ctx.closePath();
            }
        }

        function rysujFigure(ctx, k, cx, cy, r) {
            sciezkaFigury(ctx, k.ksztalt, cx, cy, r);
            var g = ctx.createLinearGradient(cx, cy - r, cx, cy + r);
            g.addColorStop(0, String(Qt.lighter(k.kolor, 1.35)));
            g.addColorStop(1, k.kolor);
            ctx.fillStyle = g;
            ctx.fill();
            ctx.lineWidth = Math.max(2, r * 0.08);
            ctx.strokeStyle = String(Qt.darker(k.kolor, 1.5));
            ctx.stroke();
        }

        function oko(ctx, x, y, s) {
            ctx.beginPath();
            ctx.arc(x, y, s, 0, 2 * Math.PI);
            ctx.fill();
        }

        function rysujBuzke(ctx, k, cx, cy, r) {
            var ciemny = "#3B2A1E";
            ctx.beginPath();
            ctx.arc(cx, cy, r, 0, 2 * Math.PI);
            var g = ctx.createRadialGradient(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
            g.addColorStop(0, String(Qt.lighter(k.kolor, 1.2)));
            g.addColorStop(1, k.kolor);
            ctx.fillStyle = g;
            ctx.fill();
            ctx.lineWidth = Math.max(2, r * 0.07);
            ctx.strokeStyle = String(Qt.darker(k.kolor, 1.6));
            ctx.stroke();

            var ex = r * 0.36;
            var ey = cy - r * 0.22;
            var s = r * 0.11;
            ctx.fillStyle = ciemny;
            ctx.strokeStyle = ciemny;
            ctx.lineWidth = Math.max(2, r * 0.08);
            var m = k.ksztalt;
            if (m === "oczko") {
                oko(ctx, cx - ex, ey, s);
                ctx.beginPath();
                ctx.moveTo(cx + ex - s * 1.4, ey);
                ctx.lineTo(cx + ex + s * 1.4, ey);
                ctx.stroke();
            } else if (m === "spi") {
                ctx.beginPath();
                ctx.arc(cx - ex, ey - s * 0.5, s * 1.3, Math.PI * 0.15, Math.PI * 0.85);
                ctx.stroke();
                ctx.beginPath();
                ctx.arc(cx + ex, ey - s * 0.5, s * 1.3, Math.PI * 0.15, Math.PI * 0.85);
                ctx.stroke();
            } else if (m === "okulary") {
                oko(ctx, cx - ex, ey, s * 0.8);
                oko(ctx, cx + ex, ey, s * 0.8);
                ctx.beginPath();
                ctx.arc(cx - ex, ey, s * 2.3, 0, 2 * Math.PI);
                ctx.moveTo(cx + ex + s * 2.3, ey);
                ctx.arc(cx + ex, ey, s * 2.3, 0, 2 * Math.PI);
                ctx.moveTo(cx - ex + s * 2.3, ey);
                ctx.lineTo(cx + ex - s * 2.3, ey);
                ctx.stroke();
            } else {
                var wielkosc = m === "zdziwienie" ? s * 1.5 : s;
                oko(ctx, cx - ex, ey, wielkosc);
                oko(ctx, cx + ex, ey, wielkosc);
            }
            if (m === "rumience") {
                ctx.fillStyle = "#F06292";
                ctx.globalAlpha = 0.55;
                oko(ctx, cx - r * 0.58, cy + r * 0.15, r * 0.16);
                oko(ctx, cx + r * 0.58, cy + r * 0.15, r * 0.16);
                ctx.globalAlpha = 1;
                ctx.fillStyle = ciemny;
            }

            var my = cy + r * 0.32;
            ctx.beginPath();
            if (m === "zdziwienie" || m === "gwizd") {
                ctx.arc(cx, my + r * 0.05, m === "gwizd" ? r * 0.1 : r * 0.17, 0, 2 * Math.PI);
                ctx.stroke();
            } else if (m === "smutek") {
                ctx.arc(cx, my + r * 0.3, r * 0.3, Math.PI * 1.2, Math.PI * 1.8);
                ctx.stroke();
            } else if (m === "zeby") {
                ctx.moveTo(cx - r * 0.42, my - r * 0.08);
                ctx.lineTo(cx + r * 0.42, my - r * 0.08);
                ctx.arc(cx, my - r * 0.08, r * 0.42, 0, Math.PI);
                ctx.closePath();
                ctx.fillStyle = "#FFFFFF";
                ctx.fill();
                ctx.stroke();
            } else if (m === "spi") {
                ctx.moveTo(cx - r * 0.15, my + r * 0.05);
                ctx.lineTo(cx + r * 0.15, my + r * 0.05);
                ctx.stroke();
            } else {
                ctx.arc(cx, my - r * 0.12, r * 0.36, Math.PI * 0.2, Math.PI * 0.8);
                ctx.stroke();
                if (m === "jezyk") {
                    ctx.beginPath();
                    ctx.arc(cx + r * 0.06, my + r * 0.22, r * 0.13, 0, Math.PI);
                    ctx.fillStyle = "#E57373";
                    ctx.fill();
                }
            }
        }
    }
}
