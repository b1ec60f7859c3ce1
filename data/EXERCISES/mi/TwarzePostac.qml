import QtQuick

// A character's face for exercise 6, drawn from its features (skin, hair
// style and colour, eyes, glasses, headwear, beard, earrings) to fit the item.
Canvas {
    id: postac

    property var twarz: ({})

    onTwarzChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    function kolo(ctx, x, y, r) {
        ctx.beginPath();
        ctx.arc(x, y, r, 0, 2 * Math.PI);
        ctx.fill();
    }

    onPaint: {
        var ctx = getContext("2d");
        ctx.reset();
        var t = twarz;
        if (!t || t.skora === undefined)
            return;
        var ciemny = "#3B2A1E";
        var cx = width / 2;
        var r = Math.min(width * 0.29, height * 0.26);
        var cy = height * 0.58;
        var wlosy = t.kolorWlosow;
        ctx.lineCap = "round";
        ctx.lineJoin = "round";

        // shoulders
        ctx.fillStyle = "#5C8DC9";
        ctx.beginPath();
        ctx.ellipse(cx - r * 1.25, cy + r * 0.95, r * 2.5, r * 1.2);
        ctx.fill();

        // hair behind the head
        ctx.fillStyle = wlosy;
        if (t.fryzura === "dluga") {
            ctx.beginPath();
            ctx.roundedRect(cx - r * 1.12, cy - r * 0.9, r * 2.24, r * 2.0, r * 0.5, r * 0.5);
            ctx.fill();
        } else if (t.fryzura === "kucyki") {
            kolo(ctx, cx - r * 1.15, cy - r * 0.1, r * 0.38);
            kolo(ctx, cx + r * 1.15, cy - r * 0.1, r * 0.38);
        } else if (t.fryzura === "kok") {
            kolo(ctx, cx, cy - r * 1.15, r * 0.42);
        } else if (t.fryzura === "krecona") {
            for (var i = 0; i < 9; ++i) {
                var a = Math.PI * (0.95 + i * 1.1 / 8);
                kolo(ctx, cx + r * 1.0 * Math.cos(a), cy - r * 0.05 + r * 1.0 * Math.sin(a), r * 0.34);
            }
        }

        // neck and head
        ctx.fillStyle = t.skora;
        ctx.fillRect(cx - r * 0.3, cy + r * 0.6, r * 0.6, r * 0.5);
        ctx.beginPath();
        ctx.ellipse(cx - r * 0.88, cy - r, r * 1.76, r * 2.0);
        ctx.fill();
        ctx.strokeStyle = String(Qt.darker(t.skora, 1.3));
        ctx.lineWidth = Math.max(1.5, r * 0.04);
        ctx.stroke();
        // ears
        ctx.fillStyle = t.skora;
        kolo(ctx, cx - r * 0.88, cy + r * 0.05, r * 0.16);
        kolo(ctx, cx + r * 0.88, cy + r * 0.05, r * 0.16);
        if (t.kolczyki) {
            ctx.fillStyle = "#FFC107";
            kolo(ctx, cx - r * 0.9, cy + r * 0.3, r * 0.09);
            kolo(ctx, cx + r * 0.9, cy + r * 0.3, r * 0.09);
        }

        // hair on top
        ctx.fillStyle = wlosy;
        if (t.fryzura !== "lysa") {
            ctx.beginPath();
            ctx.moveTo(cx - r * 0.9, cy - r * 0.05);
            ctx.bezierCurveTo(cx - r * 1.0, cy - r * 1.3, cx + r * 1.0, cy - r * 1.3, cx + r * 0.9, cy - r * 0.05);
            ctx.bezierCurveTo(cx + r * 0.6, cy - r * 0.55, cx - r * 0.2, cy - r * 0.5, cx - r * 0.9, cy - r * 0.05);
            ctx.fill();
        } else {
            kolo(ctx, cx - r * 0.85, cy - r * 0.2, r * 0.18);
            kolo(ctx, cx + r * 0.85, cy - r * 0.2, r * 0.18);
        }

        // headwear
        if (t.nakrycie === "czapka") {
            ctx.fillStyle = "#E53935";
            ctx.beginPath();
            ctx.arc(cx, cy - r * 0.55, r * 0.85, Math.PI, 2 * Math.PI);
            ctx.fill();
            ctx.fillRect(cx - r * 0.2, cy - r * 0.62, r * 1.3, r * 0.16);
            ctx.fillStyle = "#FFFFFF";
            kolo(ctx, cx, cy - r * 1.42, r * 0.14);
        } else if (t.nakrycie === "kapelusz") {
            ctx.fillStyle = "#6D4C41";
            ctx.beginPath();
            ctx.ellipse(cx - r * 1.3, cy - r * 0.82, r * 2.6, r * 0.4);
            ctx.fill();
            ctx.beginPath();
            ctx.roundedRect(cx - r * 0.7, cy - r * 1.55, r * 1.4, r * 0.85, r * 0.2, r * 0.2);
            ctx.fill();
            ctx.fillStyle = "#FBC02D";
            ctx.fillRect(cx - r * 0.7, cy - r * 0.92, r * 1.4, r * 0.14);
        }

        // eyes
        var ey = cy + r * 0.02;
        var ex = r * 0.36;
        ctx.fillStyle = ciemny;
        ctx.strokeStyle = ciemny;
        ctx.lineWidth = Math.max(2, r * 0.08);
        if (t.oczy === "duze") {
            ctx.fillStyle = "#FFFFFF";
            kolo(ctx, cx - ex, ey, r * 0.18);
            kolo(ctx, cx + ex, ey, r * 0.18);
            ctx.fillStyle = ciemny;
            kolo(ctx, cx - ex, ey + r * 0.03, r * 0.09);
            kolo(ctx, cx + ex, ey + r * 0.03, r * 0.09);
        } else if (t.oczy === "wesole") {
            ctx.beginPath();
            ctx.arc(cx - ex, ey + r * 0.06, r * 0.13, Math.PI * 1.1, Math.PI * 1.9);
            ctx.stroke();
            ctx.beginPath();
            ctx.arc(cx + ex, ey + r * 0.06, r * 0.13, Math.PI * 1.1, Math.PI * 1.9);
            ctx.stroke();
        } else {
            kolo(ctx, cx - ex, ey, r * 0.08);
            kolo(ctx, cx + ex, ey, r * 0.08);
        }
        if (t.okulary) {
            ctx.lineWidth = Math.max(1.5, r * 0.06);
            ctx.strokeStyle = "#263238";
            ctx.beginPath();
            ctx.arc(cx - ex, ey, r * 0.26, 0, 2 * Math.PI);
            ctx.stroke();
            ctx.beginPath();
            ctx.arc(cx + ex, ey, r * 0.26, 0, 2 * Math.PI);
            ctx.stroke();
            ctx.beginPath();
            ctx.moveTo(cx - ex + r * 0.26, ey);
            ctx.lineTo(cx + ex - r * 0.26, ey);
            ctx.stroke();
        }

        // cheeks, nose and mouth
        ctx.fillStyle = "#F48FB1";
        ctx.globalAlpha = 0.45;
        kolo(ctx, cx - r * 0.55, cy + r * 0.35, r * 0.13);
        kolo(ctx, cx + r * 0.55, cy + r * 0.35, r * 0.13);
        ctx.globalAlpha = 1;
        ctx.fillStyle = String(Qt.darker(t.skora, 1.15));
        kolo(ctx, cx, cy + r * 0.25, r * 0.09);
        if (t.broda) {
            ctx.fillStyle = wlosy;
            ctx.beginPath();
            ctx.moveTo(cx - r * 0.8, cy + r * 0.25);
            ctx.bezierCurveTo(cx - r * 0.7, cy + r * 1.25, cx + r * 0.7, cy + r * 1.25, cx + r * 0.8, cy + r * 0.25);
            ctx.bezierCurveTo(cx + r * 0.4, cy + r * 0.75, cx - r * 0.4, cy + r * 0.75, cx - r * 0.8, cy + r * 0.25);
            ctx.fill();
        }
        ctx.strokeStyle = t.broda ? "#FFFFFF" : "#8E3B2E";
        ctx.lineWidth = Math.max(2, r * 0.07);
        ctx.beginPath();
        ctx.arc(cx, cy + r * 0.35, r * 0.28, Math.PI * 0.2, Math.PI * 0.8);
        ctx.stroke();
    }
}
