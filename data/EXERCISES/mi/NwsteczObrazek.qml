import QtQuick
import "../kit/styl.js" as Styl

// One picture of exercise 11: picture `numer` (0..7) of the kind `rodzaj`,
// a shape, a colour blot, a letter or a digit, drawn to fill the item.
Item {
    id: obrazek
    width: 160
    height: 160

    property string rodzaj: "figury"
    property int numer: 0

    readonly property var kolory: ["#E53935", "#1E88E5", "#43A047", "#FDD835", "#8E24AA", "#FB8C00", "#00ACC1", "#6D4C41"]
    readonly property var kolorFigur: ["#D84343", "#2F6FD0", "#2E9E4F", "#E3A21A", "#8E44AD", "#E67E22", "#16A0A8", "#C2185B"]
    readonly property var znaki: rodzaj === "litery" ? ["A", "B", "E", "K", "M", "P", "S", "T"] : ["1", "2", "3", "4", "5", "6", "7", "8"]
    readonly property bool rysowany: rodzaj === "figury" || rodzaj === "kolory"

    onNumerChanged: plotno.requestPaint()
    onRodzajChanged: plotno.requestPaint()

    Canvas {
        id: plotno
        anchors.fill: parent
        visible: obrazek.rysowany
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            var c = width / 2;
            var r = width * 0.4;
            if (obrazek.rodzaj === "kolory")
                obrazek.plama(ctx, c, r, obrazek.kolory[obrazek.numer % 8]);
            else
                obrazek.figura(ctx, c, r, obrazek.numer % 8);
        }
    }

    Text {
        anchors.centerIn: parent
        visible: !obrazek.rysowany
        text: obrazek.znaki[obrazek.numer % 8]
        color: Styl.atrament
        font.family: Styl.pismo
        font.bold: true
        font.pixelSize: Math.round(obrazek.height * 0.78)
    }

    // A soft blot: a wobbly round patch with a light spot.
    function plama(ctx, c, r, kolor) {
        ctx.beginPath();
        for (var i = 0; i <= 24; ++i) {
            var a = i * Math.PI / 12;
            var rr = r * (0.92 + 0.08 * Math.sin(3 * a) + 0.04 * Math.cos(5 * a));
            ctx.lineTo(c + rr * Math.cos(a), c + rr * Math.sin(a));
        }
        ctx.closePath();
        ctx.fillStyle = kolor;
        ctx.fill();
        ctx.lineWidth = Math.max(2, r * 0.05);
        ctx.strokeStyle = Qt.darker(kolor, 1.35);
        ctx.stroke();
        ctx.beginPath();
        ctx.ellipse(c - r * 0.55, c - r * 0.6, r * 0.45, r * 0.28);
        ctx.fillStyle = "rgba(255, 255, 255, 0.35)";
        ctx.fill();
    }

    // Eight shapes, each in its own colour with a dark outline.
    function figura(ctx, c, r, ktora) {
        ctx.beginPath();
        var i, a;
        if (ktora === 0) {
            ctx.arc(c, c, r * 0.9, 0, 2 * Math.PI);
        } else if (ktora === 1) {
            ctx.rect(c - r * 0.8, c - r * 0.8, r * 1.6, r * 1.6);
        } else if (ktora === 2) {
            ctx.moveTo(c, c - r);
            ctx.lineTo(c + r * 0.95, c + r * 0.75);
            ctx.lineTo(c - r * 0.95, c + r * 0.75);
        } else if (ktora === 3) {
            for (i = 0; i < 10; ++i) {
                var rg = i % 2 === 0 ? r : r * 0.42;
                a = -Math.PI / 2 + i * Math.PI / 5;
                ctx.lineTo(c + rg * Math.cos(a), c + 0.08 * r + rg * Math.sin(a));
            }
        } else if (ktora === 4) {
            ctx.moveTo(c, c + r * 0.85);
            ctx.bezierCurveTo(c - r * 1.3, c - r * 0.1, c - r * 0.55, c - r * 1.05, c, c - r * 0.4);
            ctx.bezierCurveTo(c + r * 0.55, c - r * 1.05, c + r * 1.3, c - r * 0.1, c, c + r * 0.85);
        } else if (ktora === 5) {
            ctx.moveTo(c, c - r);
            ctx.lineTo(c + r * 0.75, c);
            ctx.lineTo(c, c + r);
            ctx.lineTo(c - r * 0.75, c);
        } else if (ktora === 6) {
            for (i = 0; i < 6; ++i) {
                a = i * Math.PI / 3;
                ctx.lineTo(c + r * 0.92 * Math.cos(a), c + r * 0.92 * Math.sin(a));
            }
        } else {
            var w = r * 0.34;
            ctx.moveTo(c - w, c - r * 0.9);
            ctx.lineTo(c + w, c - r * 0.9);
            ctx.lineTo(c + w, c - w);
            ctx.lineTo(c + r * 0.9, c - w);
            ctx.lineTo(c + r * 0.9, c + w);
            ctx.lineTo(c + w, c + w);
            ctx.lineTo(c + w, c + r * 0.9);
            ctx.lineTo(c - w, c + r * 0.9);
            ctx.lineTo(c - w, c + w);
            ctx.lineTo(c - r * 0.9, c + w);
            ctx.lineTo(c - r * 0.9, c - w);
            ctx.lineTo(c - w, c - w);
        }
        ctx.closePath();
        var kolor = obrazek.kolorFigur[ktora];
        var cien = ctx.createLinearGradient(0, c - r, 0, c + r);
        cien.addColorStop(0, Qt.lighter(kolor, 1.25));
        cien.addColorStop(1, kolor);
        ctx.fillStyle = cien;
        ctx.fill();
        ctx.lineJoin = "round";
        ctx.lineWidth = Math.max(2, r * 0.06);
        ctx.strokeStyle = Qt.darker(kolor, 1.6);
        ctx.stroke();
    }
}
