import QtQuick

// A thing of the room in exercise 8, drawn in its colour to fit the item,
// standing on the item's bottom edge.
Canvas {
    id: rzecz

    property string rodzaj: ""
    property color kolor: "#E53935"

    onRodzajChanged: requestPaint()
    onKolorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    function kolo(ctx, x, y, r) {
        ctx.beginPath();
        ctx.arc(x, y, r, 0, 2 * Math.PI);
        ctx.fill();
        ctx.stroke();
    }

    onPaint: {
        var ctx = getContext("2d");
        ctx.reset();
        var w = width;
        var h = height;
        var k = String(kolor);
        var ciemny = String(Qt.darker(kolor, 1.6));
        var jasny = String(Qt.lighter(kolor, 1.4));
        ctx.lineJoin = "round";
        ctx.lineCap = "round";
        ctx.lineWidth = Math.max(1.5, w * 0.04);
        ctx.strokeStyle = ciemny;
        ctx.fillStyle = k;
        var i;
        if (rodzaj === "pilka") {
            kolo(ctx, w / 2, h * 0.6, w * 0.38);
            ctx.fillStyle = "#FFFFFF";
            ctx.beginPath();
            ctx.arc(w / 2, h * 0.6, w * 0.38, Math.PI * 1.15, Math.PI * 1.85);
            ctx.arc(w / 2, h * 0.6, w * 0.2, Math.PI * 1.85, Math.PI * 1.15, true);
            ctx.closePath();
            ctx.fill();
        } else if (rodzaj === "kubek") {
            ctx.beginPath();
            ctx.arc(w * 0.76, h * 0.62, w * 0.15, -Math.PI / 2, Math.PI / 2);
            ctx.lineWidth = Math.max(3, w * 0.08);
            ctx.stroke();
            ctx.lineWidth = Math.max(1.5, w * 0.04);
            ctx.beginPath();
            ctx.roundedRect(w * 0.16, h * 0.36, w * 0.6, h * 0.6, w * 0.08, w * 0.08);
            ctx.fill();
            ctx.stroke();
            ctx.fillStyle = "#FFFFFF";
            ctx.fillRect(w * 0.22, h * 0.5, w * 0.48, h * 0.08);
        } else if (rodzaj === "gwiazda") {
            ctx.beginPath();
            for (i = 0; i < 10; ++i) {
                var r = i % 2 === 0 ? w * 0.46 : w * 0.2;
                var a = -Math.PI / 2 + i * Math.PI / 5;
                ctx.lineTo(w / 2 + r * Math.cos(a), h * 0.56 + r * Math.sin(a));
            }
            ctx.closePath();
            ctx.fill();
            ctx.stroke();
        } else if (rodzaj === "ksiazka") {
            ctx.beginPath();
            ctx.rect(w * 0.28, h * 0.18, w * 0.44, h * 0.8);
            ctx.fill();
            ctx.stroke();
            ctx.fillStyle = jasny;
            ctx.fillRect(w * 0.34, h * 0.3, w * 0.32, h * 0.08);
            ctx.fillRect(w * 0.34, h * 0.78, w * 0.32, h * 0.08);
        } else if (rodzaj === "kwiat") {
            ctx.fillStyle = "#A1664A";
            ctx.strokeStyle = "#6D4C41";
            ctx.beginPath();
            ctx.moveTo(w * 0.3, h * 0.7);
            ctx.lineTo(w * 0.7, h * 0.7);
            ctx.lineTo(w * 0.62, h * 0.98);
            ctx.lineTo(w * 0.38, h * 0.98);
            ctx.closePath();
            ctx.fill();
            ctx.stroke();
            ctx.strokeStyle = "#388E3C";
            ctx.beginPath();
            ctx.moveTo(w / 2, h * 0.7);
            ctx.lineTo(w / 2, h * 0.35);
            ctx.stroke();
            ctx.fillStyle = k;
            ctx.strokeStyle = ciemny;
            for (i = 0; i < 5; ++i) {
                var b = i * 2 * Math.PI / 5;
                kolo(ctx, w / 2 + w * 0.15 * Math.cos(b), h * 0.28 + w * 0.15 * Math.sin(b), w * 0.11);
            }
            ctx.fillStyle = "#FFD54F";
            kolo(ctx, w / 2, h * 0.28, w * 0.08);
        } else if (rodzaj === "lampa") {
            ctx.fillStyle = "#6D4C41";
            ctx.strokeStyle = "#4E342E";
            ctx.fillRect(w * 0.46, h * 0.45, w * 0.08, h * 0.45);
            ctx.beginPath();
            ctx.ellipse(w * 0.28, h * 0.88, w * 0.44, h * 0.1);
            ctx.fill();
            ctx.fillStyle = k;
            ctx.strokeStyle = ciemny;
            ctx.beginPath();
            ctx.moveTo(w * 0.34, h * 0.08);
            ctx.lineTo(w * 0.66, h * 0.08);
            ctx.lineTo(w * 0.86, h * 0.48);
            ctx.lineTo(w * 0.14, h * 0.48);
            ctx.closePath();
            ctx.fill();
            ctx.stroke();
        } else if (rodzaj === "jablko") {
            ctx.strokeStyle = "#5D4037";
            ctx.beginPath();
            ctx.moveTo(w / 2, h * 0.36);
            ctx.lineTo(w * 0.54, h * 0.16);
            ctx.stroke();
            ctx.fillStyle = "#66BB6A";
            ctx.strokeStyle = "#388E3C";
            ctx.beginPath();
            ctx.ellipse(w * 0.54, h * 0.14, w * 0.22, h * 0.1);
            ctx.fill();
            // one outline with a dip at the stalk, so no seam runs down the middle
            ctx.fillStyle = k;
            ctx.strokeStyle = ciemny;
            ctx.beginPath();
            ctx.moveTo(w * 0.5, h * 0.42);
            ctx.bezierCurveTo(w * 0.3, h * 0.3, w * 0.08, h * 0.4, w * 0.12, h * 0.64);
            ctx.bezierCurveTo(w * 0.16, h * 0.88, w * 0.36, h * 0.98, w * 0.5, h * 0.9);
            ctx.bezierCurveTo(w * 0.64, h * 0.98, w * 0.84, h * 0.88, w * 0.88, h * 0.64);
            ctx.bezierCurveTo(w * 0.92, h * 0.4, w * 0.7, h * 0.3, w * 0.5, h * 0.42);
            ctx.closePath();
            ctx.fill();
            ctx.stroke();
            ctx.fillStyle = "#FFFFFF";
            ctx.globalAlpha = 0.35;
            ctx.beginPath();
            ctx.ellipse(w * 0.22, h * 0.5, w * 0.14, h * 0.1);
            ctx.fill();
            ctx.globalAlpha = 1;
        } else if (rodzaj === "zegar") {
            kolo(ctx, w / 2, h * 0.56, w * 0.42);
            ctx.fillStyle = "#FFFDF6";
            kolo(ctx, w / 2, h * 0.56, w * 0.32);
            ctx.strokeStyle = "#3B2A1E";
            ctx.beginPath();
            ctx.moveTo(w / 2, h * 0.56);
            ctx.lineTo(w / 2, h * 0.34);
            ctx.moveTo(w / 2, h * 0.56);
            ctx.lineTo(w * 0.66, h * 0.6);
            ctx.stroke();
        } else if (rodzaj === "latawiec") {
            ctx.beginPath();
            ctx.moveTo(w / 2, h * 0.04);
            ctx.lineTo(w * 0.82, h * 0.36);
            ctx.lineTo(w / 2, h * 0.8);
            ctx.lineTo(w * 0.18, h * 0.36);
            ctx.closePath();
            ctx.fill();
            ctx.stroke();
            ctx.beginPath();
            ctx.moveTo(w / 2, h * 0.8);
            ctx.bezierCurveTo(w * 0.3, h * 0.88, w * 0.7, h * 0.92, w * 0.5, h * 0.99);
            ctx.stroke();
            ctx.strokeStyle = jasny;
            ctx.beginPath();
            ctx.moveTo(w / 2, h * 0.06);
            ctx.lineTo(w / 2, h * 0.78);
            ctx.moveTo(w * 0.2, h * 0.36);
            ctx.lineTo(w * 0.8, h * 0.36);
            ctx.stroke();
        } else if (rodzaj === "akwarium") {
            ctx.fillStyle = "#B3E5FC";
            ctx.strokeStyle = "#4FC3F7";
            ctx.beginPath();
            ctx.arc(w / 2, h * 0.58, w * 0.42, -Math.PI * 0.2, Math.PI * 1.2);
            ctx.closePath();
            ctx.fill();
            ctx.stroke();
            ctx.fillStyle = k;
            ctx.strokeStyle = ciemny;
            ctx.beginPath();
            ctx.ellipse(w * 0.34, h * 0.52, w * 0.26, h * 0.16);
            ctx.fill();
            ctx.beginPath();
            ctx.moveTo(w * 0.58, h * 0.6);
            ctx.lineTo(w * 0.72, h * 0.5);
            ctx.lineTo(w * 0.72, h * 0.7);
            ctx.closePath();
            ctx.fill();
        }
    }
}
