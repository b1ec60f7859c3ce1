import QtQuick

// A symbol of exercise 10, drawn in its own colour: "gwiazda", "serce",
// "ksiezyc", "slonce", "kropla", "lisc", "chmura", "blyskawica", "nuta",
// "kotwica".
Canvas {
    id: znak
    width: 80
    height: 80

    property string nazwa: ""

    onNazwaChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    readonly property var kolory: ({
        gwiazda: "#F2B600", serce: "#E53950", ksiezyc: "#7E57C2", slonce: "#F57C00", kropla: "#1E88E5",
        lisc: "#43A047", chmura: "#78909C", blyskawica: "#FBC02D", nuta: "#5D4037", kotwica: "#1A5E8A"
    })

    function gwiazda(ctx) {
        ctx.beginPath();
        for (var i = 0; i < 10; ++i) {
            var r = i % 2 === 0 ? 44 : 19;
            var a = -Math.PI / 2 + i * Math.PI / 5;
            ctx.lineTo(50 + r * Math.cos(a), 54 + r * Math.sin(a));
        }
        ctx.closePath();
        ctx.fill();
        ctx.stroke();
    }

    function serce(ctx) {
        ctx.beginPath();
        ctx.moveTo(50, 88);
        ctx.bezierCurveTo(10, 60, 6, 34, 22, 22);
        ctx.bezierCurveTo(36, 12, 48, 22, 50, 32);
        ctx.bezierCurveTo(52, 22, 64, 12, 78, 22);
        ctx.bezierCurveTo(94, 34, 90, 60, 50, 88);
        ctx.closePath();
        ctx.fill();
        ctx.stroke();
    }

    function ksiezyc(ctx) {
        ctx.beginPath();
        ctx.arc(50, 50, 40, Math.PI * 0.35, Math.PI * 1.65, false);
        ctx.arc(64, 44, 32, Math.PI * 1.5, Math.PI * 0.62, true);
        ctx.closePath();
        ctx.fill();
        ctx.stroke();
    }

    function slonce(ctx) {
        ctx.beginPath();
        for (var i = 0; i < 12; ++i) {
            var a = i * Math.PI / 6;
            ctx.moveTo(50 + 30 * Math.cos(a), 50 + 30 * Math.sin(a));
            ctx.lineTo(50 + 45 * Math.cos(a), 50 + 45 * Math.sin(a));
        }
        ctx.lineWidth = 6;
        ctx.strokeStyle = ctx.fillStyle;
        ctx.stroke();
        ctx.beginPath();
        ctx.arc(50, 50, 24, 0, 2 * Math.PI);
        ctx.fill();
    }

    function kropla(ctx) {
        ctx.beginPath();
        ctx.moveTo(50, 8);
        ctx.bezierCurveTo(62, 30, 80, 46, 80, 64);
        ctx.arc(50, 64, 30, 0, Math.PI, false);
        ctx.bezierCurveTo(20, 46, 38, 30, 50, 8);
        ctx.closePath();
        ctx.fill();
        ctx.stroke();
    }

    function lisc(ctx) {
        ctx.beginPath();
        ctx.moveTo(16, 86);
        ctx.bezierCurveTo(10, 40, 40, 12, 88, 12);
        ctx.bezierCurveTo(88, 60, 60, 90, 16, 86);
        ctx.closePath();
        ctx.fill();
        ctx.stroke();
        ctx.beginPath();
        ctx.moveTo(16, 86);
        ctx.quadraticCurveTo(46, 52, 76, 24);
        ctx.strokeStyle = "#E8F5E9";
        ctx.lineWidth = 3;
        ctx.stroke();
    }

    function chmura(ctx) {
        ctx.beginPath();
        ctx.moveTo(22, 74);
        ctx.arc(22, 58, 16, Math.PI / 2, Math.PI * 1.5, false);
        ctx.arc(42, 40, 22, Math.PI * 1.1, Math.PI * 1.85, false);
        ctx.arc(70, 50, 18, Math.PI * 1.3, Math.PI * 0.1, false);
        ctx.arc(78, 64, 10, Math.PI * 1.7, Math.PI * 0.5, false);
        ctx.closePath();
        ctx.fill();
        ctx.stroke();
    }

    function blyskawica(ctx) {
        ctx.beginPath();
        ctx.moveTo(58, 6);
        ctx.lineTo(20, 56);
        ctx.lineTo(46, 56);
        ctx.lineTo(36, 94);
        ctx.lineTo(80, 38);
        ctx.lineTo(54, 38);
        ctx.closePath();
        ctx.fill();
        ctx.stroke();
    }

    function nuta(ctx) {
        ctx.beginPath();
        ctx.ellipse(18, 64, 32, 24);
        ctx.fill();
        ctx.fillRect(44, 14, 7, 62);
        ctx.beginPath();
        ctx.moveTo(48, 14);
        ctx.bezierCurveTo(60, 24, 80, 28, 76, 52);
        ctx.bezierCurveTo(74, 40, 62, 36, 50, 32);
        ctx.closePath();
        ctx.fill();
    }

    function kotwica(ctx) {
        ctx.lineWidth = 7;
        ctx.strokeStyle = ctx.fillStyle;
        ctx.lineCap = "round";
        ctx.beginPath();
        ctx.arc(50, 16, 8, 0, 2 * Math.PI);
        ctx.moveTo(50, 24);
        ctx.lineTo(50, 86);
        ctx.moveTo(32, 36);
        ctx.lineTo(68, 36);
        ctx.moveTo(16, 58);
        ctx.quadraticCurveTo(22, 86, 50, 86);
        ctx.quadraticCurveTo(78, 86, 84, 58);
        ctx.stroke();
        ctx.beginPath();
        ctx.moveTo(8, 62); ctx.lineTo(16, 50); ctx.lineTo(24, 62); ctx.closePath();
        ctx.moveTo(76, 62); ctx.lineTo(84, 50); ctx.lineTo(92, 62); ctx.closePath();
        ctx.fill();
    }

    onPaint: {
        var ctx = getContext("2d");
        ctx.reset();
        var rysunek = znak[nazwa];
        if (typeof rysunek !== "function")
            return;
        var s = Math.min(width, height) / 100;
        ctx.translate((width - 100 * s) / 2, (height - 100 * s) / 2);
        ctx.scale(s, s);
        ctx.fillStyle = kolory[nazwa];
        ctx.strokeStyle = String(Qt.darker(kolory[nazwa], 1.35));
        ctx.lineWidth = 3;
        ctx.lineJoin = "round";
        rysunek(ctx);
    }
}
