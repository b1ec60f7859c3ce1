import QtQuick

// The face of one animal friend of exercise 12, drawn on a 100 × 100 grid:
// 0 cat, 1 dog, 2 bear, 3 rabbit, 4 frog, 5 owl.
Canvas {
    id: zwierzak
    width: 100
    height: 100

    property int rodzaj: 0

    onRodzajChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    function owal(ctx, x, y, rx, ry, kolor) {
        ctx.save();
        ctx.translate(x, y);
        ctx.scale(rx, ry);
        ctx.beginPath();
        ctx.arc(0, 0, 1, 0, 2 * Math.PI);
        ctx.restore();
        ctx.fillStyle = kolor;
        ctx.fill();
        ctx.lineWidth = 2.2;
        ctx.strokeStyle = "#4A3222";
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
        ctx.lineWidth = 2.2;
        ctx.strokeStyle = "#4A3222";
        ctx.stroke();
    }

    // Two friendly eyes with a glint.
    function oczy(ctx, y, odstep, r) {
        for (var s = -1; s <= 1; s += 2) {
            ctx.beginPath();
            ctx.arc(50 + s * odstep, y, r, 0, 2 * Math.PI);
            ctx.fillStyle = "#2B1D14";
            ctx.fill();
            ctx.beginPath();
            ctx.arc(50 + s * odstep + r * 0.35, y - r * 0.35, r * 0.35, 0, 2 * Math.PI);
            ctx.fillStyle = "#FFFFFF";
            ctx.fill();
        }
    }

    function usmiech(ctx, y, szer) {
        ctx.beginPath();
        ctx.moveTo(50 - szer, y);
        ctx.quadraticCurveTo(50 - szer / 2, y + szer * 0.7, 50, y);
        ctx.quadraticCurveTo(50 + szer / 2, y + szer * 0.7, 50 + szer, y);
        ctx.lineWidth = 2.4;
        ctx.strokeStyle = "#4A3222";
        ctx.stroke();
    }

    function rumience(ctx, y, odstep) {
        owal(ctx, 50 - odstep, y, 6, 3.5, "#F8A5A5");
        owal(ctx, 50 + odstep, y, 6, 3.5, "#F8A5A5");
    }

    onPaint: {
        var ctx = getContext("2d");
        ctx.reset();
        var bok = Math.min(width, height);
        ctx.translate((width - bok) / 2, (height - bok) / 2);
        ctx.scale(bok / 100, bok / 100);
        ctx.lineJoin = "round";
        ctx.lineCap = "round";
        switch (rodzaj) {
        case 0: // cat
            wielokat(ctx, [22, 42, 26, 10, 46, 30], "#F2A65A");
            wielokat(ctx, [78, 42, 74, 10, 54, 30], "#F2A65A");
            wielokat(ctx, [28, 34, 29, 18, 40, 28], "#F8C8C8");
            wielokat(ctx, [72, 34, 71, 18, 60, 28], "#F8C8C8");
            owal(ctx, 50, 56, 34, 30, "#F2A65A");
            owal(ctx, 50, 68, 16, 11, "#FFE6C7");
            oczy(ctx, 50, 13, 4.5);
            wielokat(ctx, [46, 61, 54, 61, 50, 66], "#E26D7A");
            usmiech(ctx, 67, 6);
            ctx.lineWidth = 1.6;
            ctx.strokeStyle = "#4A3222";
            for (var w = -1; w <= 1; w += 2) {
                ctx.beginPath();
                ctx.moveTo(50 + w * 14, 64);
                ctx.lineTo(50 + w * 32, 60);
                ctx.moveTo(50 + w * 14, 68);
                ctx.lineTo(50 + w * 32, 70);
                ctx.stroke();
            }
            break;
        case 1: // dog
            owal(ctx, 50, 54, 30, 30, "#E8C79A");
            owal(ctx, 21, 52, 10, 22, "#8D5A3B");
            owal(ctx, 79, 52, 10, 22, "#8D5A3B");
            owal(ctx, 62, 42, 10, 9, "#FFF3E0");
            owal(ctx, 50, 68, 15, 11, "#FFF3E0");
            oczy(ctx, 46, 11, 4.5);
            owal(ctx, 50, 62, 6, 4.5, "#2B1D14");
            owal(ctx, 50, 79, 5, 6, "#E26D7A");
            usmiech(ctx, 71, 7);
            break;
        case 2: // bear
            owal(ctx, 24, 28, 11, 11, "#A0673F");
            owal(ctx, 76, 28, 11, 11, "#A0673F");
            owal(ctx, 24, 28, 5.5, 5.5, "#E3B48A");
            owal(ctx, 76, 28, 5.5, 5.5, "#E3B48A");
            owal(ctx, 50, 55, 33, 31, "#A0673F");
            owal(ctx, 50, 68, 15, 12, "#E3B48A");
            oczy(ctx, 48, 12, 4.5);
            owal(ctx, 50, 62, 6, 4.5, "#2B1D14");
            usmiech(ctx, 70, 6);
            break;
        case 3: // rabbit
            owal(ctx, 37, 24, 8, 22, "#ECEFF1");
            owal(ctx, 63, 24, 8, 22, "#ECEFF1");
            owal(ctx, 37, 26, 3.5, 15, "#F8C8C8");
            owal(ctx, 63, 26, 3.5, 15, "#F8C8C8");
            owal(ctx, 50, 62, 29, 27, "#ECEFF1");
            oczy(ctx, 57, 11, 4.5);
            wielokat(ctx, [46, 66, 54, 66, 50, 70], "#E26D7A");
            wielokat(ctx, [46, 74, 54, 74, 54, 81, 46, 81], "#FFFFFF");
            usmiech(ctx, 72, 7);
            rumience(ctx, 69, 18);
            break;
        case 4: // frog
            owal(ctx, 33, 34, 12, 12, "#7CC36B");
            owal(ctx, 67, 34, 12, 12, "#7CC36B");
            owal(ctx, 50, 60, 38, 27, "#7CC36B");
            owal(ctx, 33, 33, 7.5, 7.5, "#FFFFFF");
            owal(ctx, 67, 33, 7.5, 7.5, "#FFFFFF");
            oczy(ctx, 34, 17, 4);
            ctx.beginPath();
            ctx.moveTo(28, 64);
            ctx.quadraticCurveTo(50, 82, 72, 64);
            ctx.lineWidth = 2.6;
            ctx.strokeStyle = "#2F5D2A";
            ctx.stroke();
            rumience(ctx, 62, 26);
            break;
        default: // owl
            wielokat(ctx, [24, 30, 26, 10, 40, 22], "#8D6E63");
            wielokat(ctx, [76, 30, 74, 10, 60, 22], "#8D6E63");
            owal(ctx, 50, 56, 32, 36, "#8D6E63");
            owal(ctx, 50, 72, 18, 18, "#D7C4A3");
            owal(ctx, 37, 42, 12, 12, "#FFF8E1");
            owal(ctx, 63, 42, 12, 12, "#FFF8E1");
            oczy(ctx, 42, 13, 6);
            wielokat(ctx, [45, 50, 55, 50, 50, 60], "#F2A03D");
            break;
        }
    }
}
