import QtQuick

// One thing of exercise 19, drawn on a 100 × 100 canvas scaled to its size:
// a star, a ball, a flower, a fish, an apple or a heart (`rodzaj`, the
// names of ilebylo.js).
Canvas {
    id: rzecz
    width: 60
    height: 60

    property string rodzaj: "gwiazdka"

    onRodzajChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    function sciezkaGwiazdki(ctx, cx, cy, r1, r2) {
        ctx.beginPath();
        for (var i = 0; i < 10; ++i) {
            var r = i % 2 === 0 ? r1 : r2;
            var a = -Math.PI / 2 + i * Math.PI / 5;
            ctx.lineTo(cx + r * Math.cos(a), cy + r * Math.sin(a));
        }
        ctx.closePath();
    }

    function gwiazdka(ctx) {
        sciezkaGwiazdki(ctx, 50, 54, 46, 20);
        var g = ctx.createLinearGradient(0, 8, 0, 96);
        g.addColorStop(0, "#FFE36E");
        g.addColorStop(1, "#F4A300");
        ctx.fillStyle = g;
        ctx.fill();
        ctx.strokeStyle = "#B86E00";
        ctx.stroke();
    }

    function pilka(ctx) {
        ctx.beginPath();
        ctx.arc(50, 50, 44, 0, 2 * Math.PI);
        ctx.fillStyle = "#E53935";
        ctx.fill();
        ctx.save();
        ctx.clip();
        ctx.fillStyle = "#FFFFFF";
        ctx.beginPath();
        ctx.moveTo(0, 42);
        ctx.bezierCurveTo(30, 30, 70, 30, 100, 42);
        ctx.lineTo(100, 60);
        ctx.bezierCurveTo(70, 48, 30, 48, 0, 60);
        ctx.closePath();
        ctx.fill();
        ctx.fillStyle = "#1E6FD9";
        ctx.beginPath();
        ctx.moveTo(0, 78);
        ctx.bezierCurveTo(30, 66, 70, 66, 100, 78);
        ctx.lineTo(100, 100);
        ctx.lineTo(0, 100);
        ctx.closePath();
        ctx.fill();
        ctx.restore();
        ctx.beginPath();
        ctx.arc(50, 50, 44, 0, 2 * Math.PI);
        ctx.strokeStyle = "#8E1F1B";
        ctx.stroke();
        ctx.beginPath();
        ctx.arc(34, 28, 9, 0, 2 * Math.PI);
        ctx.fillStyle = "rgba(255, 255, 255, 0.55)";
        ctx.fill();
    }

    function kwiatek(ctx) {
        ctx.strokeStyle = "#3C8D40";
        ctx.lineWidth = 6;
        ctx.beginPath();
        ctx.moveTo(50, 55);
        ctx.lineTo(50, 98);
        ctx.stroke();
        ctx.fillStyle = "#5CB85C";
        ctx.beginPath();
        ctx.ellipse(52, 74, 22, 10);
        ctx.fill();
        ctx.lineWidth = 3;
        for (var i = 0; i < 6; ++i) {
            var a = i * Math.PI / 3;
            ctx.beginPath();
            ctx.arc(50 + 22 * Math.cos(a), 40 + 22 * Math.sin(a), 15, 0, 2 * Math.PI);
            ctx.fillStyle = "#F06292";
            ctx.fill();
            ctx.strokeStyle = "#B03A66";
            ctx.stroke();
        }
        ctx.beginPath();
        ctx.arc(50, 40, 13, 0, 2 * Math.PI);
        ctx.fillStyle = "#FFD23F";
        ctx.fill();
        ctx.strokeStyle = "#C98B00";
        ctx.stroke();
    }

    function rybka(ctx) {
        ctx.fillStyle = "#FF8A3D";
        ctx.strokeStyle = "#B2511A";
        ctx.beginPath();
        ctx.moveTo(70, 50);
        ctx.lineTo(98, 28);
        ctx.lineTo(98, 72);
        ctx.closePath();
        ctx.fill();
        ctx.stroke();
        ctx.beginPath();
        ctx.ellipse(4, 26, 74, 48);
        ctx.fill();
        ctx.stroke();
        ctx.fillStyle = "#FFB74D";
        ctx.beginPath();
        ctx.moveTo(34, 30);
        ctx.quadraticCurveTo(44, 14, 58, 30);
        ctx.closePath();
        ctx.fill();
        ctx.stroke();
        ctx.beginPath();
        ctx.arc(24, 46, 8, 0, 2 * Math.PI);
        ctx.fillStyle = "#FFFFFF";
        ctx.fill();
        ctx.beginPath();
        ctx.arc(22, 46, 4, 0, 2 * Math.PI);
        ctx.fillStyle = "#1B1B1B";
        ctx.fill();
        ctx.beginPath();
        ctx.arc(44, 56, 10, -0.6 * Math.PI, 0.6 * Math.PI);
        ctx.stroke();
    }

    function jablko(ctx) {
        ctx.fillStyle = "#D93A2B";
        ctx.strokeStyle = "#8C1D13";
        ctx.beginPath();
        ctx.moveTo(50, 30);
        ctx.bezierCurveTo(20, 12, 2, 40, 12, 68);
        ctx.bezierCurveTo(20, 92, 40, 98, 50, 90);
        ctx.bezierCurveTo(60, 98, 80, 92, 88, 68);
        ctx.bezierCurveTo(98, 40, 80, 12, 50, 30);
        ctx.closePath();
        ctx.fill();
        ctx.stroke();
        ctx.strokeStyle = "#6B4226";
        ctx.lineWidth = 5;
        ctx.beginPath();
        ctx.moveTo(50, 32);
        ctx.quadraticCurveTo(48, 16, 56, 6);
        ctx.stroke();
        ctx.fillStyle = "#5CB85C";
        ctx.beginPath();
        ctx.ellipse(56, 8, 26, 12);
        ctx.fill();
        ctx.beginPath();
        ctx.arc(30, 48, 7, 0, 2 * Math.PI);
        ctx.fillStyle = "rgba(255, 255, 255, 0.45)";
        ctx.fill();
    }

    function serce(ctx) {
        ctx.beginPath();
        ctx.moveTo(50, 92);
        ctx.bezierCurveTo(10, 64, 2, 42, 8, 28);
        ctx.bezierCurveTo(16, 8, 44, 6, 50, 30);
        ctx.bezierCurveTo(56, 6, 84, 8, 92, 28);
        ctx.bezierCurveTo(98, 42, 90, 64, 50, 92);
        ctx.closePath();
        var g = ctx.createLinearGradient(0, 10, 0, 92);
        g.addColorStop(0, "#FF6F9C");
        g.addColorStop(1, "#D81B60");
        ctx.fillStyle = g;
        ctx.fill();
        ctx.strokeStyle = "#8E0E3E";
        ctx.stroke();
        ctx.beginPath();
        ctx.arc(28, 30, 7, 0, 2 * Math.PI);
        ctx.fillStyle = "rgba(255, 255, 255, 0.5)";
        ctx.fill();
    }

    onPaint: {
        var ctx = getContext("2d");
        ctx.reset();
        if (width <= 0 || height <= 0)
            return;
        ctx.scale(width / 100, height / 100);
        ctx.lineWidth = 3;
        ctx.lineJoin = "round";
        ctx.lineCap = "round";
        var rysunki = { gwiazdka: gwiazdka, pilka: pilka, kwiatek: kwiatek, rybka: rybka, jablko: jablko, serce: serce };
        var rysuj = rysunki[rodzaj];
        if (rysuj)
            rysuj(ctx);
    }
}
